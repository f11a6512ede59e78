#!/usr/bin/env python3
"""Runs the include checker on a copy of the include_walls tree: clean it must
pass; with one planted include across a library wall at a time it must fail
and name the include."""
import argparse
import os
import shutil
import subprocess
import sys

# (file to plant in, include line, what the report must say)
PLANTED = [
    ('src/other/Other.cpp', '#include "low/Low.h"', '"low/Low.h" belongs to low, which other does not depend on'),
    ('src/other/Other.h', '#include "high/High.h"', '"high/High.h" belongs to high, which other does not depend on'),
    ('src/high/High.cpp', '#include "low/detail/Internal.h"', 'is internal to low; high may not include it'),
    ('src/top/Top.cpp', '#include "other/Other.h"', 'belongs to other, which top does not depend on'),
    ('tests/low/Fixture.h', '#include "high/High.h"', '"high/High.h" belongs to high, which test_low does not depend on'),
]


def run(cmd):
    return subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)


def main():
    parser = argparse.ArgumentParser()
    for name in ('--checker', '--fixture', '--cmake', '--generator', '--work'):
        parser.add_argument(name, required=True)
    opts = parser.parse_args()

    tree = os.path.join(opts.work, 'tree')
    build = os.path.join(opts.work, 'build')
    shutil.rmtree(opts.work, ignore_errors=True)
    shutil.copytree(opts.fixture, tree)
    configured = run([opts.cmake, '-S', tree, '-B', build, '-G', opts.generator,
                      f'--graphviz={os.path.join(build, "graph", "deps.dot")}'])
    if configured.returncode != 0:
        print(configured.stdout)
        return 1
    check = [sys.executable, opts.checker, '--source-dir', tree, '--build-dir', build,
             '--graph', os.path.join(build, 'graph', 'deps.dot')]

    failures = []
    clean = run(check)
    if clean.returncode != 0:
        failures.append(f'the clean tree failed:\n{clean.stdout}')
    for path, line, expected in PLANTED:
        full = os.path.join(tree, path)
        with open(full, encoding='utf-8') as f:
            original = f.read()
        with open(full, 'w', encoding='utf-8') as f:
            f.write(line + '\n' + original)
        planted = run(check)
        with open(full, 'w', encoding='utf-8') as f:
            f.write(original)
        if planted.returncode != 1 or expected not in planted.stdout:
            failures.append(f'{line} in {path}: exit {planted.returncode}, wanted 1 with "{expected}":\n{planted.stdout}')
    for failure in failures:
        print('FAIL:', failure)
    print(f'{1 + len(PLANTED) - len(failures)} of {1 + len(PLANTED)} cases as expected')
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
