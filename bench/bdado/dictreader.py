#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Quelvar developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads an arrangement file into a list of dictionaries with csv.DictReader
and prints the best of five readings, in seconds. The reference beside the
arrangement-database benchmark, which runs it on the same file."""

import csv
import sys
import time


def le(path):
    with open(path, encoding="utf-8", newline="") as f:
        return list(csv.DictReader(f, delimiter=";", skipinitialspace=True))


def main():
    path = sys.argv[1]
    melhor = None
    for _ in range(5):
        inicio = time.perf_counter()
        registros = le(path)
        duracao = time.perf_counter() - inicio
        melhor = duracao if melhor is None else min(melhor, duracao)
    print("%.6f %d" % (melhor, len(registros)))


if __name__ == "__main__":
    main()
