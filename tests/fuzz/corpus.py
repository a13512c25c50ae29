#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Quelvar developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the seed corpus of the fuzz targets named, from the shipped data and
the test fixtures, and nothing else. Run from the repository root:

    python3 tests/fuzz/corpus.py FuzzCasoW [FuzzTensao ...] [--build build]
    python3 tests/fuzz/corpus.py --lista

A target is named as qv_add_fuzz names it (build-fuzz/fuzz/targets.txt). Each
target's folder is emptied and written again; every other seed stays as it
is. FuzzCript needs the document scrambler of a finished build
(<build>/tools/qv_cripta). The seeds are committed: write a target's again
only when its record or its fixture changes. --saida writes the folders under
another root instead of the repository; --verifica is the script's own test."""
import argparse
import os
import shutil
import struct
import subprocess
import sys
import tempfile

RAIZ = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

# name -> (folder of its seeds, relative to the root; the function that writes them)
ALVOS = {}


def alvo(nome, *pasta):
    def registra(funcao):
        ALVOS[nome] = (os.path.join(*pasta), funcao)
        return funcao
    return registra


def grava(p, nome, dados):
    with open(os.path.join(p, nome), "wb") as f:
        f.write(dados if isinstance(dados, bytes) else dados.encode("utf-8"))


def registro(tamanho, campos):
    """A blank record with the fields ('i' int32 or 'd' double) at their offsets."""
    r = bytearray(b" " * tamanho)
    for ofs, tipo, valor in campos:
        b = struct.pack("<i" if tipo == "i" else "<d", valor)
        r[ofs:ofs + len(b)] = b
    return bytes(r)


def le(*partes):
    with open(os.path.join(RAIZ, *partes), "rb") as f:
        return f.read()


def i(v):
    return struct.pack("<i", v)


def d(v):
    return struct.pack("<d", v)


BRANCOS = b"\x20" * 4


# ---- number texts --------------------------------------------------------------------
@alvo("FuzzTextoNumero", "tests", "fuzz", "corpus", "TextoNumero")
def texto_numero(p, build):
    for k, t in enumerate(["1.50000000", "  -220.000", " 1.2346e+04", "-17", "1.2356e-312",
                           "1.7977e+308", "0.25000000", "4294967295", "  -3.25 ", "1e999"]):
        grava(p, "texto%02d" % k, t)
    grava(p, "double_max", struct.pack("<d", 1.7976931348623157e308))
    grava(p, "double_subnormal", struct.pack("<d", 1.2356e-312))


# ---- info set and base directory ------------------------------------------------------
@alvo("FuzzInfoset", "tests", "fuzz", "corpus", "Infoset")
def infoset(p, build):
    grava(p, "duas_linhas", "a=1;b=x y;\r\nc=0.25000000;\r\n")
    grava(p, "janela", "Align=0;Left=10;Top=20;Height=300;Width=400;Color=15790320;\r\n")
    grava(p, "fins_de_linha", "x=1;X=2;\ny=3;\rz=4;w")


@alvo("FuzzDirBase", "tests", "fuzz", "corpus", "DirBase")
def dir_base(p, build):
    grava(p, "primeira_linha", "dir_base= /dados ;\r\nx=1;\r\n")
    grava(p, "segunda_linha", "x=1;\r\ndir_base=/dados;\r\n")
    grava(p, "cr", "dir_base=/cr;\rx=2;")


# ---- table file and arrangement database ----------------------------------------------
def arranjos(p):
    arranjo = le("data", "Dat", "Arranjo.csv")
    cabecalho = arranjo.split(b"\n", 1)[0] + b"\n"
    linhas = arranjo.split(b"\n")
    grava(p, "Arranjo.csv", arranjo)
    grava(p, "um_registro.csv", b"\n".join(linhas[:2]) + b"\n")
    grava(p, "so_cabecalho.csv", cabecalho)


@alvo("FuzzArqCsv", "tests", "fuzz", "corpus", "ArqCsv")
def arq_csv(p, build):
    arranjos(p)
    grava(p, "colunas_repetidas.csv", "a; B; b; c\r\n1; 2; 3; 4\r\n5;6;7;8")


@alvo("FuzzBDado", "tests", "fuzz", "corpus", "BDado")
def bdado(p, build):
    arranjos(p)


# ---- document scrambler ---------------------------------------------------------------
def pagina():
    return le("data", "help", "Autores", "autoria.html")


@alvo("FuzzCript", "tests", "fuzz", "corpus", "Cript")
def cript(p, build):
    grava(p, "autoria.html", pagina())
    with tempfile.TemporaryDirectory() as tmp:
        orig = os.path.join(tmp, "curto.txt")
        with open(orig, "wb") as f:
            f.write(pagina()[:600])
        dest = os.path.join(p, "curto.qvd")
        subprocess.run([os.path.join(build, "tools", "qv_cripta"), orig, dest], check=True)


# ---- web-archive packer: pages of the fuzz tree (figuras/, estilo.css, Livro/c.jpg) -----
@alvo("FuzzMhtml", "tests", "fuzz", "corpus", "Mhtml")
def mhtml(p, build):
    grava(p, "autoria.html", pagina())
    grava(p, "figuras.html",
          '<html><head><title>Figuras</title><link rel="stylesheet" href="../estilo.css"></head>'
          '<body><img src="../figuras/a.png"> <img src=\'c.jpg\'> <img src="../figuras/b.svg">'
          ' <a href="#topo">x</a> <a href="http://x.invalid/a.png">y</a></body></html>')
    grava(p, "fora.html", '<img src="../../fora.png">')


# ---- module 1 records ------------------------------------------------------------------
@alvo("FuzzCasoFaseLinha", "modules", "mod01", "fuzz", "corpus", "CasoFaseLinha")
def caso_fase_linha(p, build):
    grava(p, "estrela", registro(32, [(0, "i", 1), (4, "i", 1), (8, "i", 0), (12, "i", 4),
                                      (16, "d", 380.0), (24, "d", 30.0)]))
    grava(p, "triangulo", registro(32, [(0, "i", 1), (4, "i", 3), (8, "i", 1), (12, "i", 2),
                                        (16, "d", 12.5), (24, "d", -150.25)]))


def carga_equilibrada(p, sub, modulo):
    grava(p, "impedancia", registro(48, [(0, "i", 1), (4, "i", sub), (8, "i", 0), (12, "i", 0),
                                         (16, "d", modulo), (24, "d", 10.0), (32, "d", 8.0),
                                         (40, "d", 6.0)]))
    grava(p, "resposta", registro(48, [(0, "i", 1), (4, "i", sub), (8, "i", 1), (12, "i", 1),
                                       (16, "d", modulo), (24, "d", -95.5), (32, "d", 3.0),
                                       (40, "d", -4.0)]))


@alvo("FuzzCasoEst_VI", "modules", "mod01", "fuzz", "corpus", "CasoEst_VI")
def caso_est_vi(p, build):
    carga_equilibrada(p, 2, 220.0)


@alvo("FuzzCasoTri_VI", "modules", "mod01", "fuzz", "corpus", "CasoTri_VI")
def caso_tri_vi(p, build):
    carga_equilibrada(p, 4, 15.0)


@alvo("FuzzCasoW", "modules", "mod01", "fuzz", "corpus", "CasoW")
def caso_w(p, build):
    grava(p, "indutiva", registro(56, [(0, "i", 1), (4, "i", 5), (8, "i", 0), (16, "d", 220.0),
                                       (24, "d", 0.0), (32, "d", 10.0), (40, "d", -30.0),
                                       (48, "i", 0), (52, "i", 1)]))
    grava(p, "capacitiva", registro(56, [(0, "i", 1), (4, "i", 5), (8, "i", 1), (16, "d", 127.0),
                                         (24, "d", 45.0), (32, "d", 3.5), (40, "d", 80.0),
                                         (48, "i", 2), (52, "i", 0)]))


# ---- module 4 record -------------------------------------------------------------------
@alvo("FuzzDadosArquivoMod04", "modules", "mod04", "fuzz", "corpus", "DadosArquivoMod04")
def dados_arquivo_mod04(p, build):
    campos = [(0, "i", 4), (4, "i", 1), (8, "i", 0x20200101), (12, "i", 0), (16, "i", 1),
              (20, "i", 1), (24, "i", 0), (28, "i", 1), (32, "i", 2)]
    for k in range(3):
        campos += [(40 + 16 * k, "d", 1.0 + k), (48 + 16 * k, "d", -0.5 * k)]
    for k in range(9):
        campos += [(88 + 16 * k, "d", 0.1 * k), (96 + 16 * k, "d", 2.0 - k)]
    grava(p, "sequencia_e_matriz", registro(232, campos))
    grava(p, "em_branco", registro(232, [(0, "i", 4), (4, "i", 1)]))


# ---- module 2 records ------------------------------------------------------------------
def simetricas(p, sub, casos):
    for arquivo, tipo, seq, fasores in casos:
        grava(p, arquivo, registro(64, [(0, "i", 2), (4, "i", sub), (8, "i", tipo), (12, "i", seq)]
                                   + [(16 + 8 * k, "d", v) for k, v in enumerate(fasores)]))


@alvo("FuzzTensao", "modules", "mod02", "fuzz", "corpus", "Tensao")
def tensao(p, build):
    simetricas(p, 1, (("fase", 0, 1, (5000.0, 0.0, -2000.0, 3000.0, -1500.0, -4100.5)),
                      ("linha", 1, 0, (1000.0, 0.0, -500.0, -866.025, -500.0, 866.025))))


@alvo("FuzzCorrente", "modules", "mod02", "fuzz", "corpus", "Corrente")
def corrente(p, build):
    simetricas(p, 2, (("simetricas_fase", 2, 1, (100.0, 0.0, 0.0, -100.0, -50.5, 25.25)),
                      ("simetricas_linha", 3, 0, (700.0, 100.0, -300.0, -600.0, 0.0, 0.0))))


@alvo("FuzzPotencia", "modules", "mod02", "fuzz", "corpus", "Potencia")
def potencia(p, build):
    # connection, then I0, I1, I2 and V0, V1, V2 (real, imaginary)
    for arquivo, ligacao, valores in (
            ("estrela_aterrada", 2, (10.0, -5.0, 100.0, -50.0, 20.0, 10.0,
                                     1.0, 0.5, 7.967, 0.0, -2.0, 1.0)),
            ("triangulo", 0, (0.0, 0.0, 86.6, -50.0, 43.3, 25.0, 0.0, 0.0, 13.8, 0.0, 4.33, 2.5))):
        grava(p, arquivo, registro(112, [(0, "i", 2), (4, "i", 3), (8, "i", ligacao)]
                                   + [(16 + 8 * k, "d", v) for k, v in enumerate(valores)]))


@alvo("FuzzTrafoDY", "modules", "mod02", "fuzz", "corpus", "TrafoDY")
def trafo_dy(p, build):
    # load kind; Snom, Vnomp, Vnoms, |Vab|, angle of Vab; z0, z1, Zcarga1, Zcarga2
    for arquivo, tipo, valores in (
            ("fase_terra_solida", 0, (75.0, 0.22, 0.44, 1.05, 0.0, 0.0204, 0.0412, 0.02, 0.04,
                                      0.0, 0.0, 0.0, 0.0)),
            ("dupla_fase", 1, (0.4, 22.0, 34.5, 0.955, 0.0, 0.035, 0.069, 0.036, 0.071,
                               459.98732, 207.66964, 101.4, 50.4)),
            ("dupla_fase_terra", 2, (10.0, 13.8, 34.5, 1.0, 0.0, 0.03, 0.06, 0.03, 0.06,
                                     300.0, 200.0, 100.0, 50.0))):
        grava(p, arquivo, registro(120, [(0, "i", 2), (4, "i", 4), (8, "i", tipo)]
                                   + [(16 + 8 * k, "d", v) for k, v in enumerate(valores)]))


# ---- module 3 records: written part by part, in the record's order ---------------------
def mod03(registro_):
    return alvo("Fuzz" + registro_, "modules", "mod03", "fuzz", "corpus", registro_)


@mod03("DadosArquivoRelacoesGrandezasBase")
def relacoes_grandezas_base(p, build):
    grava(p, "trifasico.dat", b"".join([i(3), i(1), i(1), i(0), i(1), BRANCOS, d(1e5), d(1e3)]))
    grava(p, "monofasico.dat",
          b"".join([i(3), i(1), i(0), i(3), i(2), BRANCOS, d(7e5), d(13800.0)]))
    grava(p, "sem_fornecidas.dat",
          b"".join([i(3), i(1), i(1), i(5), i(-1), BRANCOS, d(2.5e7), d(230e3)]))


@mod03("DadosArquivoTrafo2Banco")
def trafo2_banco(p, build):
    grava(p, "triangulo_estrela.dat",
          b"".join([i(3), i(2), i(0), BRANCOS] + [d(v) for v in (5, 13.8, 7.967, 0.01, 0.04)]))
    grava(p, "estrela_triangulo.dat",
          b"".join([i(3), i(2), i(1), BRANCOS] + [d(v) for v in (0.4, 19.981, 13.8, 0.02, 0.08)]))


@mod03("DadosArquivoTrafo3Banco")
def trafo3_banco(p, build):
    grava(p, "linha5.dat", b"".join([i(3), i(3)] + [d(v) for v in (
        18, 12, 6, 19.9186, 7.9674, 11.5, 0.01, 0.012, 0.015, 0.04, 0.05, 0.06)]))
    grava(p, "linha9.dat", b"".join([i(3), i(3)] + [d(v) for v in (
        40, 30, 12, 288.6751, 132.7906, 69, 0.02, 0.005, 0.02, 0.08, 0.03, 0.07)]))


@mod03("DadosArquivoValoresBaseImpedancias")
def valores_base_impedancias(p, build):
    # generator, T1, line, T2: (power, voltage(s), reactance)
    rede = (50, 13.8, 0.2, 60, 13.2, 132, 0.08, 50, 138, 0.1, 40, 138, 13.8, 0.08)
    grava(p, "linha.dat", b"".join([i(3), i(6), d(100), i(3), BRANCOS] + [d(v) for v in rede]))
    grava(p, "gerador.dat", b"".join([i(3), i(6), d(100), i(0), BRANCOS] + [d(v) for v in rede]))
    grava(p, "trafo2_sec.dat", b"".join([i(3), i(6), d(37.5), i(5), BRANCOS] + [d(v) for v in (
        20, 11.5, 0.22, 18.4, 10.35, 158.7, 0.05, 16.1, 171.2, 0.03, 22.3, 120.6, 40.1, 0.06)]))


@mod03("DadosArquivoTrafo2Carga")
def trafo2_carga(p, build):
    # seqFase, EnrolVbase, EnrolVaplic, gap, Sbase, VbasePri, VbaseSec, VabAplic,
    # Pcarga, Qcarga, Ligacao, gap, Snom, VnomPri, VnomSec, Resist, Reat
    grava(p, "dy_primario.dat", b"".join(
        [i(3), i(4), i(0), i(0), i(0), BRANCOS] + [d(v) for v in (50, 13.8, 1.2, 13.5, 9, 4)]
        + [i(0), BRANCOS] + [d(v) for v in (10, 13.8, 1.2, 0.01, 0.05)]))
    grava(p, "yd_secundario.dat", b"".join(
        [i(3), i(4), i(1), i(1), i(1), BRANCOS]
        + [d(v) for v in (27, 150.2, 25.3, 21.4, 31.2, -12.5)] + [i(1), BRANCOS]
        + [d(v) for v in (40, 138, 22, 0.012, 0.061)]))
    grava(p, "sem_carga.dat", b"".join(
        [i(3), i(4), i(0), i(1), i(0), BRANCOS] + [d(v) for v in (5, 0.4, 13.1, 0.41, 0, 0)]
        + [i(0), BRANCOS] + [d(v) for v in (2, 0.44, 13.8, 0.02, 0.08)]))


@mod03("DadosArquivoTrafo3Carga")
def trafo3_carga(p, build):
    # seqFase, EnrolVbase, EnrolVaplic, gap, Sbase, VabAplic, Vbase x3, CargaPri,
    # loads (sec, ter), Snom x3, Vnom x3, Resist x3, Reat x3
    grava(p, "direta.dat", b"".join([i(3), i(5), i(0), i(0), i(0), BRANCOS] + [d(v) for v in (
        12, 13.5, 13.8, 138, 3.8, 0, 0, 6, 3, 2, -1, 12, 8, 4, 13.8, 138, 3.8,
        0.01, 0.012, 0.015, 0.05, 0.06, 0.07)]))
    grava(p, "inversa.dat", b"".join([i(3), i(5), i(1), i(0), i(0), BRANCOS] + [d(v) for v in (
        22, 229.1, 241.5, 23.1, 14.5, 0, 0, 9.2, -3.1, 4.4, 5.9, 25, 18, 8, 230, 22, 13.8,
        0.019, 0.006, 0.011, 0.07, 0.03, 0.045)]))
    grava(p, "campos_so_do_registro.dat", b"".join(
        [i(3), i(5), i(0), i(1), i(2), BRANCOS] + [d(v) for v in (
            12, 13.5, 13.8, 138, 3.8, 5, -2, 0, 0, 0, 0, 12, 8, 4, 13.8, 138, 3.8,
            0.01, 0.012, 0.015, 0.05, 0.06, 0.07)]))


@mod03("DadosArquivoChoqueBases")
def choque_bases(p, build):
    # seqFase, EnrolVaplic, VabAplic, Pcarga, Qcarga, T1 (S, Vp, Vs, R, X), T2 (same)
    grava(p, "relacoes_diferentes.dat", b"".join([i(3), i(7), i(0), i(0)] + [d(v) for v in (
        13.8, 80, 30, 100, 13.8, 138, 0.01, 0.08, 100, 13.8, 140, 0.01, 0.08)]))
    grava(p, "relacoes_iguais.dat", b"".join([i(3), i(7), i(1), i(0)] + [d(v) for v in (
        229.5, 40.2, -12.1, 40, 230, 22, 0.012, 0.05, 30, 230, 22, 0.009, 0.07)]))
    grava(p, "sem_carga.dat", b"".join([i(3), i(7), i(0), i(0)] + [d(v) for v in (
        2.35, 0, 0, 10, 2.3, 34.5, 0.015, 0.03, 8, 2.271, 35.833, 0.006, 0.041)]))


# ---- module 5 record -------------------------------------------------------------------
def rede5(p, arquivo, inteiros, van, carga, celula):
    """seqFase, connection, sections, W1 to W3; Van; zA to zN; the network cell (i, j)."""
    campos = [(0, "i", 5), (4, "i", 1)]
    campos += [(ofs, "i", v) for ofs, v in zip((8, 12, 16, 24, 28, 32), inteiros)]
    campos += [(40, "d", van[0]), (48, "d", van[1])]
    for k, z in enumerate(carga):
        campos += [(56 + 16 * k, "d", z.real), (64 + 16 * k, "d", z.imag)]
    for a in range(3):
        for b in range(3):
            z = celula(a, b)
            campos += [(120 + 48 * a + 16 * b, "d", z[0]), (128 + 48 * a + 16 * b, "d", z[1])]
    grava(p, arquivo, registro(264, campos))


@alvo("FuzzDadosArquivoMod05", "modules", "mod05", "fuzz", "corpus", "DadosArquivoMod05")
def dados_arquivo_mod05(p, build):
    rede5(p, "estrela_aterrada.dat", (1, 1, 2, 2, 1, 0), (7967.434, 0.0),
          (40.125 + 0j, 80 - 12.5j, 7j, 2 + 0j), lambda a, b: (3.1 + 0.1 * a, 10.2 + 0.1 * b))
    rede5(p, "estrela_isolada.dat", (0, 0, 1, 0, 1, -1), (7967.434, 0.0),
          (40 + 10j, 80 + 0j, 25 - 30j, 0j),
          lambda a, b: (2.31889, 9.05412) if a == b else (1.34686, 2.95454))
    rede5(p, "triangulo.dat", (0, 2, 3, 1, 0, -1), (1000.0, 30.0),
          (90 + 0j, 90 + 0j, 90 + 0j, 0j),
          lambda a, b: (0.125 * (3 * a + b + 1), -0.5 * (a + b)))


def escreve(nome, saida, build):
    pasta, funcao = ALVOS[nome]
    p = os.path.join(saida, pasta)
    shutil.rmtree(p, ignore_errors=True)
    os.makedirs(p)
    funcao(p, build)


def sementes():
    """Every committed seed folder, relative to the root, with its files' bytes."""
    pastas = {}
    for base in [os.path.join("tests", "fuzz", "corpus")] + [
            os.path.join("modules", m, "fuzz", "corpus")
            for m in sorted(os.listdir(os.path.join(RAIZ, "modules")))]:
        if not os.path.isdir(os.path.join(RAIZ, base)):
            continue
        for nome in sorted(os.listdir(os.path.join(RAIZ, base))):
            pasta = os.path.join(base, nome)
            arquivos = {}
            for f in sorted(os.listdir(os.path.join(RAIZ, pasta))):
                arquivos[f] = le(pasta, f)
            pastas[pasta] = arquivos
    return pastas


def verifica(build):
    """Each target, written under a root of its own, writes its folder alone and
    leaves every committed seed as it is; every committed folder is a target's."""
    falhas = []
    antes = sementes()
    if set(antes) != {pasta for pasta, _ in ALVOS.values()}:
        falhas.append("seed folders without a target or targets without a folder: %s"
                      % sorted(set(antes) ^ {pasta for pasta, _ in ALVOS.values()}))
    with tempfile.TemporaryDirectory() as tmp:
        for nome, (pasta, _) in ALVOS.items():
            saida = os.path.join(tmp, nome)
            escreve(nome, saida, build)
            escritos = [os.path.relpath(os.path.join(r, f), saida)
                        for r, _, fs in os.walk(saida) for f in fs]
            fora = [e for e in escritos if os.path.dirname(e) != pasta]
            if fora or not escritos:
                falhas.append("%s writes %s" % (nome, fora or "nothing"))
    if sementes() != antes:
        falhas.append("a target changed the committed seeds")
    for f in falhas:
        print(f, file=sys.stderr)
    return 1 if falhas else 0


def main():
    args = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    args.add_argument("alvos", nargs="*", metavar="ALVO", help="fuzz targets, FuzzCasoW")
    args.add_argument("--build", default="build", help="a finished build (for FuzzCript)")
    args.add_argument("--saida", default=RAIZ, help="the root the seed folders go under")
    args.add_argument("--lista", action="store_true", help="names every target and its folder")
    args.add_argument("--verifica", action="store_true",
                      help="checks that each target writes its own folder alone")
    a = args.parse_args()
    build = os.path.join(RAIZ, a.build)
    if a.lista:
        for nome, (pasta, _) in ALVOS.items():
            print(nome, pasta)
        return 0
    if a.verifica:
        return verifica(build)
    desconhecidos = [n for n in a.alvos if n not in ALVOS]
    if not a.alvos or desconhecidos:
        args.print_usage(sys.stderr)
        if desconhecidos:
            print("unknown target: " + ", ".join(desconhecidos), file=sys.stderr)
        print("targets: " + " ".join(ALVOS), file=sys.stderr)
        return 2
    for nome in a.alvos:
        escreve(nome, a.saida, build)
    return 0


if __name__ == "__main__":
    sys.exit(main())
