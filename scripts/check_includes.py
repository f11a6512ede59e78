#!/usr/bin/env python3
"""Header walls: fails when a file includes a header of a library its target
does not depend on (directly or through the libraries it depends on), or a
header from another library's detail/ folder, which is that library's own.

Which target a source file belongs to comes from the compile database; which
library a header belongs to from the folder it sits in (the folder whose
CMakeLists.txt declares the library; a subfolder with a library of its own is
that library's); who depends on whom from `cmake --graphviz`. Headers that
belong to no library (a test's fixture next to its suite) count as part of
whatever includes them.

  check_includes.py --source-dir DIR --build-dir DIR --graph DIR/deps.dot
"""
import argparse
import json
import os
import re
import shlex
import sys

LIBRARY_DECLARATION = re.compile(r'^\s*(?:pencatch_library|add_library)\(\s*([A-Za-z0-9_.+-]+)', re.M)
PROJECT_DECLARATION = re.compile(r'^\s*project\(', re.M)
QUOTED_INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)
OBJECT_TARGET = re.compile(r'CMakeFiles/([^/]+)\.dir/')
GRAPH_NODE = re.compile(r'^\s*"(node\d+)"\s*\[\s*label\s*=\s*"([^"]+)"', re.M)
GRAPH_EDGE = re.compile(r'^\s*"(node\d+)"\s*->\s*"(node\d+)"', re.M)
HEADER_SUFFIXES = ('.h', '.hpp', '.inl')
PRIVATE_FOLDER = 'detail'


def is_inside(path, folder):
    return os.path.commonpath([path, folder]) == folder


def read_graph(path):
    """Each target's direct dependencies, by name."""
    with open(path, encoding='utf-8') as f:
        text = f.read()
    names = dict(GRAPH_NODE.findall(text))
    deps = {name: set() for name in names.values()}
    for a, b in GRAPH_EDGE.findall(text):
        if a in names and b in names:
            deps[names[a]].add(names[b])
    return deps


def closure(deps, target, memo):
    if target in memo:
        return memo[target]
    memo[target] = {target}  # a cycle stops here rather than looping
    reach = {target}
    for d in deps.get(target, ()):
        reach |= closure(deps, d, memo)
    memo[target] = reach
    return reach


def library_folders(source_dir, skipped):
    """Folder -> the library its CMakeLists.txt declares."""
    folders = {}
    for root, dirs, files in os.walk(source_dir):
        dirs[:] = [d for d in dirs if not d.startswith('.') and os.path.join(root, d) not in skipped
                   and not os.path.exists(os.path.join(root, d, 'CMakeCache.txt'))]
        if 'CMakeLists.txt' in files:
            with open(os.path.join(root, 'CMakeLists.txt'), encoding='utf-8') as f:
                text = f.read()
            if root != source_dir and PROJECT_DECLARATION.search(text):
                dirs[:] = []  # a project of its own (a test's fixture tree), not part of this build
                continue
            found = LIBRARY_DECLARATION.findall(text)
            if found:
                folders[os.path.abspath(root)] = found[0]
    return folders


def owner_of(path, folders):
    """The library a file belongs to and the folder that library holds, or (None, None)."""
    folder = os.path.dirname(path)
    while True:
        if folder in folders:
            return folders[folder], folder
        parent = os.path.dirname(folder)
        if parent == folder:
            return None, None
        folder = parent


def is_private(path, library_folder):
    return PRIVATE_FOLDER in os.path.relpath(path, library_folder).split(os.sep)[:-1]


def compile_entries(build_dir, source_dir):
    """(source file, target, include folders) for every file the build compiles from the source tree."""
    database = os.path.join(build_dir, 'compile_commands.json')
    with open(database, encoding='utf-8') as f:
        entries = json.load(f)
    for e in entries:
        directory = os.path.join(os.path.dirname(database), e.get('directory', '.'))
        path = os.path.abspath(os.path.join(directory, e['file']))
        if not is_inside(path, source_dir) or is_inside(path, build_dir):
            continue
        args = e['arguments'] if 'arguments' in e else shlex.split(e['command'])
        output = e.get('output') or next((args[i + 1] for i, a in enumerate(args[:-1]) if a == '-o'), '')
        target = OBJECT_TARGET.search(output.replace(os.sep, '/'))
        if not target:
            continue
        includes, i = [], 0
        while i < len(args):
            a = args[i]
            if a in ('-I', '-isystem') and i + 1 < len(args):
                includes.append(args[i + 1]); i += 1
            elif a.startswith('-I'):
                includes.append(a[2:])
            i += 1
        includes = [os.path.abspath(os.path.join(directory, d)) for d in includes]
        yield path, target.group(1), [d for d in includes if is_inside(d, source_dir)]


def resolve(name, including_file, include_dirs):
    for d in [os.path.dirname(including_file)] + include_dirs:
        candidate = os.path.normpath(os.path.join(d, name))
        if os.path.isfile(candidate):
            return candidate
    return None


def quoted_includes(path, cache):
    if path not in cache:
        with open(path, encoding='utf-8', errors='replace') as f:
            text = f.read()
        cache[path] = [(text.count('\n', 0, m.start()) + 1, m.group(1)) for m in QUOTED_INCLUDE.finditer(text)]
    return cache[path]


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument('--source-dir', required=True)
    parser.add_argument('--build-dir', required=True)
    parser.add_argument('--graph', required=True, help='the dot file of cmake --graphviz')
    opts = parser.parse_args()
    source_dir = os.path.abspath(opts.source_dir)
    build_dir = os.path.abspath(opts.build_dir)

    deps = read_graph(opts.graph)
    folders = library_folders(source_dir, {build_dir})
    entries = list(compile_entries(build_dir, source_dir))
    if not entries:
        print(f'check_includes: no sources of {source_dir} in {build_dir}/compile_commands.json', file=sys.stderr)
        return 2
    all_include_dirs = sorted({d for _, _, dirs in entries for d in dirs})

    # What to check: every compiled source as its target, every library header as its library.
    units = [(path, target, dirs) for path, target, dirs in entries]
    for folder, library in folders.items():
        for root, dirs, files in os.walk(folder):
            dirs[:] = [d for d in dirs if os.path.abspath(os.path.join(root, d)) not in folders]
            for name in files:
                if name.endswith(HEADER_SUFFIXES):
                    units.append((os.path.join(root, name), library, all_include_dirs))

    memo, cache, problems = {}, {}, set()
    for unit, target, include_dirs in units:
        reach = closure(deps, target, memo)
        pending, seen = [unit], {unit}
        while pending:
            path = pending.pop()
            for line, name in quoted_includes(path, cache):
                header = resolve(name, path, include_dirs)
                if header is None:
                    continue  # generated, or not ours
                library, library_folder = owner_of(header, folders)
                where = f'{os.path.relpath(path, source_dir)}:{line}'
                if library is None or library == target:
                    if library is None and header not in seen:  # a fixture of its includer's
                        seen.add(header)
                        pending.append(header)
                    continue
                if is_private(header, library_folder):
                    problems.add(f'{where}: "{name}" is internal to {library}; {target} may not include it')
                elif library not in reach:
                    problems.add(f'{where}: "{name}" belongs to {library}, which {target} does not depend on')
    for p in sorted(problems):
        print(p)
    if problems:
        print(f'check_includes: {len(problems)} include(s) across undeclared library walls', file=sys.stderr)
        return 1
    print(f'check_includes: {len(units)} files of {len({t for _, t, _ in units})} targets include only what they depend on')
    return 0


if __name__ == '__main__':
    sys.exit(main())
