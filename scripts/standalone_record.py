"""What a file's compilation on its own depends on, as one key, and the record of the keys that compiled.

A file compiled alone with -fsyntax-only passes or fails by its command, the compiler, and the text of every file of
the tree it reaches through its includes. The key hashes those, with the tree's place on disk left out, so that a
clone in another folder gets the same keys. The include lines are read without the preprocessor, and every file of
the tree a name could resolve to (beside the including file or in any of the command's include folders) counts,
whatever conditions surround the line: the key then changes whenever the compilation could. A file whose include
names a macro has no key and is always compiled. Headers outside the tree (the standard library, the system's
libraries) count by the compiler's description of itself (its version, target and the GCC installation whose library
it reads), not by their text: an update of a system library's headers is seen when the record is next made afresh.
"""
import hashlib, os, re, subprocess

INCLUDE_LINE = re.compile(r'^\s*#\s*include(?:_next)?\s*(.*)$', re.M)
NAMED = re.compile(r'[<"]([^>"]+)[>"]')
HAS_INCLUDE = re.compile(r'__has_include(?:_next)?\s*\(\s*[<"]([^>"]+)[>"]')
RECORD_HEADING = ('# The keys of the files known to compile on their own with clang (scripts/standalone_record.py says\n'
                  '# what a key holds). scripts/check-standalone.sh compiles only the files whose key is not here and\n'
                  '# rewrites this file: commit it with the change.\n')


def compiler_identity(compiler):
    """The lines of the compiler's own description that decide what it makes of a file."""
    described = subprocess.run([compiler, '-v'], capture_output=True, text=True).stderr.splitlines()
    return '\n'.join(line for line in described
                     if line.startswith(('Target:', 'Selected GCC installation:', 'gcc version')) or 'clang version' in line)


class IncludeGraph:
    """The tree's files and the names each includes, read once."""

    def __init__(self, root):
        self.root = root
        self.names = {}
        self.digests = {}
        self.resolved = {}

    def included_names(self, path):
        """The names the file includes or asks about, or None when an include names a macro."""
        if path not in self.names:
            with open(path, 'rb') as f:
                data = f.read()
            self.digests[path] = hashlib.sha256(data).hexdigest()
            text = data.decode('utf-8', errors='replace')
            names = HAS_INCLUDE.findall(text)
            for rest in INCLUDE_LINE.findall(text):
                found = NAMED.match(rest.strip())
                if found is None:
                    names = None
                    break
                names.append(found.group(1))
            self.names[path] = names
        return self.names[path]

    def in_tree(self, path):
        return path.startswith(self.root + os.sep) and os.path.isfile(path)

    def direct(self, path, folders):
        """Every file of the tree the file's includes could resolve to, or None."""
        key = (path, folders)
        if key not in self.resolved:
            names = self.included_names(path)
            found = None
            if names is not None:
                places = (os.path.dirname(path),) + folders
                found = {p for p in (os.path.normpath(os.path.join(place, name)) for name in names for place in places)
                         if self.in_tree(p)}
            self.resolved[key] = found
        return self.resolved[key]

    def reach(self, starts, folders):
        """The files the starting files reach through includes, themselves among them, or None."""
        seen, waiting = set(), list(starts)
        while waiting:
            path = waiting.pop()
            if path in seen:
                continue
            seen.add(path)
            found = self.direct(path, folders)
            if found is None:
                return None
            waiting.extend(found - seen)
        return seen

    def digest(self, path):
        self.included_names(path)
        return self.digests[path]


def include_folders(arguments, directory):
    folders, take = [], False
    for argument in arguments:
        if take:
            folders.append(argument)
            take = False
        elif argument in ('-I', '-isystem', '-iquote'):
            take = True
        elif argument.startswith(('-I', '-isystem', '-iquote')):
            folders.append(argument[2:] if argument.startswith('-I') else argument[len('-isystem'):]
                           if argument.startswith('-isystem') else argument[len('-iquote'):])
    return tuple(os.path.normpath(os.path.join(directory, folder)) for folder in folders)


def job_key(graph, identity, job):
    """The key of one compilation (path, folder, arguments, standard input), or None when it has none."""
    path, directory, arguments, text = job
    root = graph.root
    folders = include_folders(arguments, directory)
    if text is None:
        starts = [os.path.join(root, path)]
    else:
        starts = [p for p in (os.path.normpath(os.path.join(place, name)) for name in NAMED.findall(text)
                              for place in (directory,) + folders) if graph.in_tree(p)]
    reached = graph.reach(starts, folders)
    if reached is None:
        return None
    described = [identity, directory.replace(root, '<root>'), text or '']
    described += [argument.replace(root, '<root>') for argument in arguments]
    described += ['%s %s' % (os.path.relpath(p, root), graph.digest(p)) for p in sorted(reached)]
    return hashlib.sha256('\n'.join(described).encode()).hexdigest()


def read_record(path):
    if not os.path.exists(path):
        return {}
    with open(path, encoding='utf-8') as f:
        entries = (line.split() for line in f if line.strip() and not line.startswith('#'))
        return {key: name for key, name in entries}


def write_record(path, entries):
    """Writes key and file name a line, in the order of the names, so that a change reads as a change per file."""
    with open(path, 'w', encoding='utf-8') as f:
        f.write(RECORD_HEADING)
        for key, name in sorted(entries.items(), key=lambda entry: (entry[1], entry[0])):
            f.write('%s %s\n' % (key, name))
