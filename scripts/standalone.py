#!/usr/bin/env python3
"""Compiles every source file and every header of the tree alone, with -fsyntax-only, in parallel.

usage: standalone.py BUILD [--jobs N] [--record FILE [--changed] [--leave]] [--only PATH...]
BUILD is a build folder configured without unity batches or precompiled headers, whose compile_commands.json gives
each source file its own command. A header is compiled as a translation unit that includes nothing but it, with the
command of the nearest source file in its folder or a folder above it, so it gets the include paths and definitions
of the library or program it belongs to. A header that a checked source file includes before any line of code is
checked by that file's compilation, with its own target's command, and is not compiled again. Files under tools/
and cmake/ are left out: their programs build without batches, and their headers belong to those programs alone.
--record FILE rewrites FILE with the keys (scripts/standalone_record.py) of the files known to compile on their own,
those of other files kept when --only limited the run. With --changed, only the files whose key FILE lacks are
compiled: those that changed, or whose includes changed, since it was written; the others are known to compile.
--leave leaves FILE as it was (CI).
Prints each file that fails with the compiler's first lines, and exits 1 when any fails.
"""
import json, os, re, shlex, subprocess, sys
sys.dont_write_bytecode = True  # no cache folder left in the tree beside the script
from standalone_record import IncludeGraph, compiler_identity, job_key, read_record, write_record
from concurrent.futures import ThreadPoolExecutor

HEADER_SUFFIXES = ('.h', '.hpp')
SOURCE_SUFFIXES = ('.cpp', '.c')
LEFT_OUT = ('tools/', 'cmake/', 'build/')
# The fuzz programs' entry is compiled by their build alone (scripts/fuzz.sh), each with its own target's name.
OTHER_BUILDS = ('tests/fuzz/FuzzEntry.cpp',)
ERROR_LINES = 12
FIRST_INCLUDE = re.compile(r'(?:\s|//[^\n]*|/\*.*?\*/)*#\s*include\s*"([^"]+)"', re.S)


def parse_arguments(argv):
    build, jobs, only, record, flags = None, os.cpu_count() or 1, [], None, set()
    i = 0
    while i < len(argv):
        if argv[i] == '--jobs':
            jobs = int(argv[i + 1]); i += 2
        elif argv[i] == '--record':
            record = argv[i + 1]; i += 2
        elif argv[i] in ('--changed', '--leave'):
            flags.add(argv[i]); i += 1
        elif argv[i] == '--only':
            only = argv[i + 1:]; break
        else:
            build = argv[i]; i += 1
    if build is None or (flags and not record):
        sys.exit(__doc__)
    return build, jobs, only, record, '--changed' in flags, '--leave' in flags


def syntax_only(arguments):
    """The compile command without its output and object, checking syntax alone."""
    kept, skip = [], False
    for argument in arguments:
        if skip:
            skip = False
        elif argument in ('-o', '-MF', '-MT', '-MQ'):
            skip = True
        elif argument in ('-c', '-MD', '-MMD') or argument.startswith('-Winvalid-pch'):
            pass
        else:
            kept.append(argument)
    return kept + ['-fsyntax-only']


def source_commands(root, database):
    commands = {}
    for entry in database:
        path = os.path.relpath(os.path.join(entry['directory'], entry['file']), root)
        if path.startswith('..') or path.startswith(LEFT_OUT) or 'unity_' in os.path.basename(path):
            continue
        arguments = entry.get('arguments') or shlex.split(entry['command'])
        arguments = [a for a in syntax_only(arguments) if a != entry['file'] and a != path]
        # A file built into several programs (the fuzz helpers) is checked once, with the first command.
        commands.setdefault(path, (entry['directory'], arguments))
    return commands


def header_command(header, commands):
    """The command of the nearest source file at or above the header's folder, in the same language, or else of the
    first below it (a folder of helpers shared by the test programs of its subfolders)."""
    folder = os.path.dirname(header)
    while True:
        candidates = sorted(p for p in commands if os.path.dirname(p) == folder and p.endswith('.cpp'))
        if candidates:
            return commands[candidates[0]]
        if not folder:
            break
        folder = os.path.dirname(folder)
    below = sorted(p for p in commands if p.startswith(os.path.dirname(header) + '/') and p.endswith('.cpp'))
    return commands[below[0]] if below else None


def tracked_files(root):
    listed = subprocess.run(['git', '-C', root, 'ls-files', '--cached', '--others', '--exclude-standard'],
                            check=True, capture_output=True, text=True).stdout.split('\n')
    return sorted(p for p in listed if p and os.path.exists(os.path.join(root, p)))


def first_include(root, path):
    """The tree's header a file includes before any line of code (its path from the root), or None."""
    with open(os.path.join(root, path), encoding='utf-8', errors='replace') as f:
        found = FIRST_INCLUDE.match(f.read())
    if found is None:
        return None
    # A quoted name is looked for beside the including file first.
    beside = os.path.normpath(os.path.join(os.path.dirname(path), found.group(1)))
    return beside if os.path.isfile(os.path.join(root, beside)) else found.group(1)


def check(job):
    path, directory, arguments, text = job
    result = subprocess.run(arguments, cwd=directory, input=text, capture_output=True, text=True)
    return path, result.returncode, result.stderr


def compilations(root, files, commands):
    """The compilations that check the files, and the files no command covers."""
    covered = {first_include(root, p) for p in files if p in commands}
    jobs, unchecked = [], []
    for path in files:
        if path.endswith(SOURCE_SUFFIXES):
            if path not in commands:
                unchecked.append(path)
                continue
            directory, arguments = commands[path]
            jobs.append((path, directory, arguments + [os.path.join(root, path)], None))
        elif path.endswith(HEADER_SUFFIXES) and path not in covered:
            found = header_command(path, commands)
            if found is None:
                unchecked.append(path)
                continue
            directory, arguments = found
            # From standard input, so that the header is not the main file (#pragma once would warn).
            jobs.append((path, directory, arguments + ['-x', 'c++', '-'], '#include "%s"\n' % path))
    return jobs, unchecked


def compile_all(jobs, workers):
    """Compiles every job, prints each failure and warning, and gives the paths that failed."""
    failed = []
    with ThreadPoolExecutor(max_workers=workers) as pool:
        for path, status, errors in pool.map(check, jobs):
            if status != 0:
                failed.append(path)
                print('%s does not compile on its own:' % path)
                print('\n'.join('    ' + line for line in errors.splitlines()[:ERROR_LINES]))
            elif errors.strip():
                print('%s warns when compiled on its own:' % path)
                print('\n'.join('    ' + line for line in errors.splitlines()[:ERROR_LINES]))
    return failed


def main():
    build, workers, only, record, changed, leave = parse_arguments(sys.argv[1:])
    root = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
    with open(os.path.join(build, 'compile_commands.json'), encoding='utf-8') as f:
        commands = source_commands(root, json.load(f))

    files = [p for p in tracked_files(root) if not p.startswith(LEFT_OUT) and p not in OTHER_BUILDS]
    if only:
        wanted = {os.path.relpath(os.path.abspath(p), root) for p in only}
        files = [p for p in files if p in wanted]
    jobs, unchecked = compilations(root, files, commands)
    keys, known = {}, {}
    if record:
        graph = IncludeGraph(root)
        identity = compiler_identity(jobs[0][2][0]) if jobs else ''
        keys = {job[0]: job_key(graph, identity, job) for job in jobs}
        known = read_record(record)
    compiled = [job for job in jobs if not changed or keys[job[0]] is None or keys[job[0]] not in known]

    failed = compile_all(compiled, workers)
    for path in unchecked:
        print('%s: no build command covers it (a source file no target compiles?)' % path)
    checked = [p for p in files if p.endswith(SOURCE_SUFFIXES + HEADER_SUFFIXES)]
    print('%d compilations for %d files: %d compiled now, %d unchanged since the record; %d failed, %d not covered' % (
        len(jobs), len(checked), len(compiled), len(jobs) - len(compiled), len(failed), len(unchecked)))
    if record and not leave:
        ran = {job[0] for job in jobs}
        kept = {key: path for key, path in known.items() if only and path not in ran}
        kept.update({keys[path]: path for path in ran if keys[path] and path not in failed})
        write_record(record, kept)
    return 1 if failed or unchecked else 0


if __name__ == '__main__':
    sys.exit(main())
