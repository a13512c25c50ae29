#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Quelvar developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The project configured as a distribution builds it, and its compile commands.

    ConstrucaoTest.py <sources> <cmake> <generator> <c++ compiler>

Each configure makes only the package (-DQV_TESTS=OFF), with GoogleTest and
Google Benchmark hidden, so that a configure that looks for either fails, and
writes compile_commands.json, whose every command is checked:
- with the distribution's own flags (a fortify level and a stack guard in
  CXXFLAGS, or in CMAKE_CXX_FLAGS): no warning made an error (-Werror), no
  fortify level undone (-U_FORTIFY_SOURCE) or given after the distribution's,
  the distribution's stack guard the last one;
- with none, and QV_WERROR on, as the developers build: -Werror, the
  project's stack guard and, where the compiler sets none itself, its
  fortify level.
Only configures: nothing is compiled.
"""
import json
import os
import shlex
import subprocess
import sys
import tempfile

fontes, cmake, gerador, compilador = sys.argv[1:5]

# What Debian's dpkg-buildflags gives, with the newer fortify level.
FLAGS_DEBIAN = ("-g -O2 -fstack-protector-strong -Wformat -Werror=format-security "
                "-D_FORTIFY_SOURCE=3")

falhas = []


def configura(pasta, argumentos, ambiente):
    env = {k: v for k, v in os.environ.items() if k not in ("CXXFLAGS", "CPPFLAGS", "CFLAGS")}
    env.update(ambiente)
    comando = [cmake, "-S", fontes, "-B", pasta, "-G", gerador,
               "-DCMAKE_CXX_COMPILER=" + compilador, "-DQV_TESTS=OFF",
               "-DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON",
               "-DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON",
               "-DCMAKE_EXPORT_COMPILE_COMMANDS=ON"] + argumentos
    r = subprocess.run(comando, env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                       text=True, check=False)
    if r.returncode != 0:
        return None, r.stdout
    with open(os.path.join(pasta, "compile_commands.json"), encoding="utf-8") as f:
        return [shlex.split(c["command"]) for c in json.load(f)], r.stdout


def cache(pasta, nome):
    with open(os.path.join(pasta, "CMakeCache.txt"), encoding="utf-8") as f:
        for linha in f:
            if linha.startswith(nome + ":"):
                return linha.split("=", 1)[1].strip()
    return ""


def fonte_de(tokens):
    return tokens[-1]


def verifica(nome, argumentos, ambiente, confere):
    with tempfile.TemporaryDirectory(prefix="qv-construcao.") as pasta:
        comandos, saida = configura(pasta, argumentos, ambiente)
        if comandos is None:
            falhas.append(f"{nome}: the configure failed:\n{saida}")
            return
        if not comandos:
            falhas.append(f"{nome}: no compile command")
            return
        erros = []
        for tokens in comandos:
            motivo = confere(tokens, pasta)
            if motivo:
                erros.append(f"{fonte_de(tokens)}: {motivo}")
        if erros:
            falhas.append(f"{nome}: {len(erros)} of {len(comandos)} commands, first: {erros[0]}\n"
                          f"  {' '.join(comandos[0])}")


def fortify(tokens):
    return [t for t in tokens if "_FORTIFY_SOURCE" in t]


def guarda(tokens):
    return [t for t in tokens if "stack-protector" in t]


def da_distribuicao(guarda_esperada):
    def confere(tokens, _pasta):
        if "-Werror" in tokens:
            return "-Werror"
        niveis = fortify(tokens)
        if niveis != ["-D_FORTIFY_SOURCE=3"]:
            return f"fortify {niveis}, expected only the distribution's -D_FORTIFY_SOURCE=3"
        guardas = guarda(tokens)
        if not guardas or guardas[-1] != guarda_esperada:
            return f"stack guard {guardas}, expected the distribution's {guarda_esperada} last"
        if "-Werror=format-security" not in tokens:
            return "the distribution's -Werror=format-security is lost"
        return ""
    return confere


def do_desenvolvedor(tokens, pasta):
    if "-Werror" not in tokens:
        return "no -Werror with QV_WERROR=ON"
    esperado = ["-D_FORTIFY_SOURCE=2"] if cache(pasta, "QV_FORTIFY_LIVRE") == "1" else []
    if fortify(tokens) != esperado:
        return f"fortify {fortify(tokens)}, expected {esperado}"
    if guarda(tokens) != ["-fstack-protector-strong"]:
        return f"stack guard {guarda(tokens)}, expected -fstack-protector-strong"
    return ""


verifica("CXXFLAGS of the distribution", ["-DCMAKE_BUILD_TYPE=RelWithDebInfo"],
         {"CXXFLAGS": FLAGS_DEBIAN}, da_distribuicao("-fstack-protector-strong"))
verifica("CMAKE_CXX_FLAGS of the distribution",
         ["-DCMAKE_BUILD_TYPE=Release",
          "-DCMAKE_CXX_FLAGS=-O2 -Wformat -Werror=format-security -D_FORTIFY_SOURCE=3 "
          "-fstack-protector-all"],
         {}, da_distribuicao("-fstack-protector-all"))
verifica("the developers' build", ["-DCMAKE_BUILD_TYPE=RelWithDebInfo", "-DQV_WERROR=ON"], {},
         do_desenvolvedor)

for f in falhas:
    print("FALHA: " + f, file=sys.stderr)
if falhas:
    sys.exit(1)
print("the distribution's flags stand, warnings are errors only where asked: ok")
