#!/usr/bin/env python3
"""Compiles every source file and every header of the tree alone, with -fsyntax-only, in parallel.

usage: standalone.py BUILD [--jobs N] [--only PATH...]
BUILD is a build folder configured without unity batches or precompiled headers, whose compile_commands.json gives
each source file its own command. A header is compiled as a translation unit that includes nothing but it, with the
command of the nearest source file in its folder or a folder above it, so it gets the include paths and definitions
of the library or program it belongs to. Files under tools/ and cmake/ are left out: their programs build without
batches, and their headers belong to those programs alone.
Prints each file that fails with the compiler's first lines, and exits 1 when any fails.
"""
import json, os, shlex, subprocess, sys
from concurrent.futures import ThreadPoolExecutor

HEADER_SUFFIXES = ('.h', '.hpp')
SOURCE_SUFFIXES = ('.cpp', '.c')
LEFT_OUT = ('tools/', 'cmake/', 'build/')
ERROR_LINES = 12


def parse_arguments(argv):
    build, jobs, only = None, os.cpu_count() or 1, []
    i = 0
    while i < len(argv):
        if argv[i] == '--jobs':
            jobs = int(argv[i + 1]); i += 2
        elif argv[i] == '--only':
            only = argv[i + 1:]; break
        else:
            build = argv[i]; i += 1
    if build is None:
        sys.exit(__doc__)
    return build, jobs, only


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
    """The command of the nearest source file at or above the header's folder, in the same language."""
    folder = os.path.dirname(header)
    while True:
        candidates = sorted(p for p in commands if os.path.dirname(p) == folder and p.endswith('.cpp'))
        if candidates:
            return commands[candidates[0]]
        if not folder:
            return None
        folder = os.path.dirname(folder)


def tracked_files(root):
    listed = subprocess.run(['git', '-C', root, 'ls-files', '--cached', '--others', '--exclude-standard'],
                            check=True, capture_output=True, text=True).stdout.split('\n')
    return sorted(p for p in listed if p and os.path.exists(os.path.join(root, p)))


def check(job):
    path, directory, arguments, text = job
    result = subprocess.run(arguments, cwd=directory, input=text, capture_output=True, text=True)
    return path, result.returncode, result.stderr


def main():
    build, jobs, only = parse_arguments(sys.argv[1:])
    root = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
    with open(os.path.join(build, 'compile_commands.json'), encoding='utf-8') as f:
        commands = source_commands(root, json.load(f))

    files = [p for p in tracked_files(root) if not p.startswith(LEFT_OUT)]
    if only:
        wanted = {os.path.relpath(os.path.abspath(p), root) for p in only}
        files = [p for p in files if p in wanted]
    jobs_list, unchecked = [], []
    for path in files:
        if path.endswith(SOURCE_SUFFIXES):
            if path not in commands:
                unchecked.append(path)
                continue
            directory, arguments = commands[path]
            jobs_list.append((path, directory, arguments + [os.path.join(root, path)], None))
        elif path.endswith(HEADER_SUFFIXES):
            found = header_command(path, commands)
            if found is None:
                unchecked.append(path)
                continue
            directory, arguments = found
            # From standard input, so that the header is not the main file (#pragma once would warn).
            jobs_list.append((path, directory, arguments + ['-x', 'c++', '-'], '#include "%s"\n' % path))

    failed = []
    with ThreadPoolExecutor(max_workers=jobs) as pool:
        for path, status, errors in pool.map(check, jobs_list):
            if status != 0:
                failed.append(path)
                print('%s does not compile on its own:' % path)
                print('\n'.join('    ' + line for line in errors.splitlines()[:ERROR_LINES]))
            elif errors.strip():
                print('%s warns when compiled on its own:' % path)
                print('\n'.join('    ' + line for line in errors.splitlines()[:ERROR_LINES]))
    for path in unchecked:
        print('%s: no build command covers it (a source file no target compiles?)' % path)
    print('%d files compiled on their own, %d failed, %d not covered' % (len(jobs_list), len(failed), len(unchecked)))
    return 1 if failed or unchecked else 0


if __name__ == '__main__':
    sys.exit(main())
