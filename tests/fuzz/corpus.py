#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Quelvar developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the seed corpora of the fuzz targets from the shipped data and the
test fixtures. Run from the repository root after a build that made the
document scrambler (build/tools/qv_cripta):

    python3 tests/fuzz/corpus.py [build]

The seeds are committed; run it again only when a record or a fixture
changes."""
import os
import shutil
import struct
import subprocess
import sys
import tempfile

RAIZ = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
BUILD = os.path.join(RAIZ, sys.argv[1] if len(sys.argv) > 1 else "build")


def pasta(*partes):
    p = os.path.join(RAIZ, *partes)
    shutil.rmtree(p, ignore_errors=True)
    os.makedirs(p)
    return p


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


# ---- number texts --------------------------------------------------------------------
p = pasta("tests", "fuzz", "corpus", "TextoNumero")
for i, t in enumerate(["1.50000000", "  -220.000", " 1.2346e+04", "-17", "1.2356e-312",
                       "1.7977e+308", "0.25000000", "4294967295", "  -3.25 ", "1e999"]):
    grava(p, "texto%02d" % i, t)
grava(p, "double_max", struct.pack("<d", 1.7976931348623157e308))
grava(p, "double_subnormal", struct.pack("<d", 1.2356e-312))

# ---- info set and base directory ------------------------------------------------------
p = pasta("tests", "fuzz", "corpus", "Infoset")
grava(p, "duas_linhas", "a=1;b=x y;\r\nc=0.25000000;\r\n")
grava(p, "janela", "Align=0;Left=10;Top=20;Height=300;Width=400;Color=15790320;\r\n")
grava(p, "fins_de_linha", "x=1;X=2;\ny=3;\rz=4;w")
p = pasta("tests", "fuzz", "corpus", "DirBase")
grava(p, "primeira_linha", "dir_base= /dados ;\r\nx=1;\r\n")
grava(p, "segunda_linha", "x=1;\r\ndir_base=/dados;\r\n")
grava(p, "cr", "dir_base=/cr;\rx=2;")

# ---- table file and arrangement database ----------------------------------------------
arranjo = le("data", "Dat", "Arranjo.csv")
cabecalho = arranjo.split(b"\n", 1)[0] + b"\n"
linhas = arranjo.split(b"\n")
for nome in ("ArqCsv", "BDado"):
    p = pasta("tests", "fuzz", "corpus", nome)
    grava(p, "Arranjo.csv", arranjo)
    grava(p, "um_registro.csv", b"\n".join(linhas[:2]) + b"\n")
    grava(p, "so_cabecalho.csv", cabecalho)
grava(os.path.join(RAIZ, "tests", "fuzz", "corpus", "ArqCsv"), "colunas_repetidas.csv",
      "a; B; b; c\r\n1; 2; 3; 4\r\n5;6;7;8")

# ---- document scrambler ---------------------------------------------------------------
p = pasta("tests", "fuzz", "corpus", "Cript")
pagina = le("data", "help", "Autores", "autoria.html")
grava(p, "autoria.html", pagina)
with tempfile.TemporaryDirectory() as tmp:
    orig = os.path.join(tmp, "curto.txt")
    with open(orig, "wb") as f:
        f.write(pagina[:600])
    dest = os.path.join(p, "curto.qvd")
    subprocess.run([os.path.join(BUILD, "tools", "qv_cripta"), orig, dest], check=True)

# ---- web-archive packer: pages of the fuzz tree (figuras/, estilo.css, Livro/c.jpg) -----
p = pasta("tests", "fuzz", "corpus", "Mhtml")
grava(p, "autoria.html", pagina)
grava(p, "figuras.html",
      '<html><head><title>Figuras</title><link rel="stylesheet" href="../estilo.css"></head>'
      '<body><img src="../figuras/a.png"> <img src=\'c.jpg\'> <img src="../figuras/b.svg">'
      ' <a href="#topo">x</a> <a href="http://x.invalid/a.png">y</a></body></html>')
grava(p, "fora.html", '<img src="../../fora.png">')

# ---- module 1 records ------------------------------------------------------------------
p = pasta("modules", "mod01", "fuzz", "corpus", "CasoFaseLinha")
grava(p, "estrela", registro(32, [(0, "i", 1), (4, "i", 1), (8, "i", 0), (12, "i", 4),
                                  (16, "d", 380.0), (24, "d", 30.0)]))
grava(p, "triangulo", registro(32, [(0, "i", 1), (4, "i", 3), (8, "i", 1), (12, "i", 2),
                                    (16, "d", 12.5), (24, "d", -150.25)]))
for nome, sub, modulo in (("CasoEst_VI", 2, 220.0), ("CasoTri_VI", 4, 15.0)):
    p = pasta("modules", "mod01", "fuzz", "corpus", nome)
    grava(p, "impedancia", registro(48, [(0, "i", 1), (4, "i", sub), (8, "i", 0), (12, "i", 0),
                                         (16, "d", modulo), (24, "d", 10.0), (32, "d", 8.0),
                                         (40, "d", 6.0)]))
    grava(p, "resposta", registro(48, [(0, "i", 1), (4, "i", sub), (8, "i", 1), (12, "i", 1),
                                       (16, "d", modulo), (24, "d", -95.5), (32, "d", 3.0),
                                       (40, "d", -4.0)]))
p = pasta("modules", "mod01", "fuzz", "corpus", "CasoW")
grava(p, "indutiva", registro(56, [(0, "i", 1), (4, "i", 5), (8, "i", 0), (16, "d", 220.0),
                                   (24, "d", 0.0), (32, "d", 10.0), (40, "d", -30.0),
                                   (48, "i", 0), (52, "i", 1)]))
grava(p, "capacitiva", registro(56, [(0, "i", 1), (4, "i", 5), (8, "i", 1), (16, "d", 127.0),
                                     (24, "d", 45.0), (32, "d", 3.5), (40, "d", 80.0),
                                     (48, "i", 2), (52, "i", 0)]))

# ---- module 4 record -------------------------------------------------------------------
p = pasta("modules", "mod04", "fuzz", "corpus", "DadosArquivoMod04")
campos = [(0, "i", 4), (4, "i", 1), (8, "i", 0x20200101), (12, "i", 0), (16, "i", 1),
          (20, "i", 1), (24, "i", 0), (28, "i", 1), (32, "i", 2)]
for k in range(3):
    campos += [(40 + 16 * k, "d", 1.0 + k), (48 + 16 * k, "d", -0.5 * k)]
for k in range(9):
    campos += [(88 + 16 * k, "d", 0.1 * k), (96 + 16 * k, "d", 2.0 - k)]
grava(p, "sequencia_e_matriz", registro(232, campos))
grava(p, "em_branco", registro(232, [(0, "i", 4), (4, "i", 1)]))

# ---- module 2 records ------------------------------------------------------------------
for nome, sub, casos in (
        ("Tensao", 1, (("fase", 0, 1, (5000.0, 0.0, -2000.0, 3000.0, -1500.0, -4100.5)),
                       ("linha", 1, 0, (1000.0, 0.0, -500.0, -866.025, -500.0, 866.025)))),
        ("Corrente", 2, (("simetricas_fase", 2, 1, (100.0, 0.0, 0.0, -100.0, -50.5, 25.25)),
                         ("simetricas_linha", 3, 0, (700.0, 100.0, -300.0, -600.0, 0.0, 0.0))))):
    p = pasta("modules", "mod02", "fuzz", "corpus", nome)
    for arquivo, tipo, seq, fasores in casos:
        grava(p, arquivo, registro(64, [(0, "i", 2), (4, "i", sub), (8, "i", tipo), (12, "i", seq)]
                                   + [(16 + 8 * k, "d", v) for k, v in enumerate(fasores)]))
p = pasta("modules", "mod02", "fuzz", "corpus", "Potencia")
# connection, then I0, I1, I2 and V0, V1, V2 (real, imaginary)
for arquivo, ligacao, valores in (
        ("estrela_aterrada", 2, (10.0, -5.0, 100.0, -50.0, 20.0, 10.0,
                                 1.0, 0.5, 7.967, 0.0, -2.0, 1.0)),
        ("triangulo", 0, (0.0, 0.0, 86.6, -50.0, 43.3, 25.0, 0.0, 0.0, 13.8, 0.0, 4.33, 2.5))):
    grava(p, arquivo, registro(112, [(0, "i", 2), (4, "i", 3), (8, "i", ligacao)]
                               + [(16 + 8 * k, "d", v) for k, v in enumerate(valores)]))
p = pasta("modules", "mod02", "fuzz", "corpus", "TrafoDY")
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


def grava_mod03(nome, arquivo, partes):
    grava(os.path.join(RAIZ, "modules", "mod03", "fuzz", "corpus", nome), arquivo, b"".join(partes))


def i(v):
    return struct.pack("<i", v)


def d(v):
    return struct.pack("<d", v)


BRANCOS = b"\x20" * 4

for nome in ("DadosArquivoRelacoesGrandezasBase", "DadosArquivoTrafo2Banco",
             "DadosArquivoTrafo3Banco", "DadosArquivoValoresBaseImpedancias",
             "DadosArquivoTrafo2Carga", "DadosArquivoTrafo3Carga", "DadosArquivoChoqueBases"):
    pasta("modules", "mod03", "fuzz", "corpus", nome)

RGB = "DadosArquivoRelacoesGrandezasBase"
grava_mod03(RGB, "trifasico.dat", [i(3), i(1), i(1), i(0), i(1), BRANCOS, d(1e5), d(1e3)])
grava_mod03(RGB, "monofasico.dat", [i(3), i(1), i(0), i(3), i(2), BRANCOS, d(7e5), d(13800.0)])
grava_mod03(RGB, "sem_fornecidas.dat", [i(3), i(1), i(1), i(5), i(-1), BRANCOS, d(2.5e7), d(230e3)])

B2 = "DadosArquivoTrafo2Banco"
grava_mod03(B2, "triangulo_estrela.dat",
            [i(3), i(2), i(0), BRANCOS] + [d(v) for v in (5, 13.8, 7.967, 0.01, 0.04)])
grava_mod03(B2, "estrela_triangulo.dat",
            [i(3), i(2), i(1), BRANCOS] + [d(v) for v in (0.4, 19.981, 13.8, 0.02, 0.08)])

B3 = "DadosArquivoTrafo3Banco"
grava_mod03(B3, "linha5.dat", [i(3), i(3)] + [d(v) for v in (18, 12, 6, 19.9186, 7.9674, 11.5,
                                                        0.01, 0.012, 0.015, 0.04, 0.05, 0.06)])
grava_mod03(B3, "linha9.dat", [i(3), i(3)] + [d(v) for v in (40, 30, 12, 288.6751, 132.7906, 69,
                                                        0.02, 0.005, 0.02, 0.08, 0.03, 0.07)])

VBZ = "DadosArquivoValoresBaseImpedancias"
# generator, T1, line, T2: (power, voltage(s), reactance)
REDE = (50, 13.8, 0.2, 60, 13.2, 132, 0.08, 50, 138, 0.1, 40, 138, 13.8, 0.08)
grava_mod03(VBZ, "linha.dat", [i(3), i(6), d(100), i(3), BRANCOS] + [d(v) for v in REDE])
grava_mod03(VBZ, "gerador.dat", [i(3), i(6), d(100), i(0), BRANCOS] + [d(v) for v in REDE])
grava_mod03(VBZ, "trafo2_sec.dat", [i(3), i(6), d(37.5), i(5), BRANCOS] + [d(v) for v in (
    20, 11.5, 0.22, 18.4, 10.35, 158.7, 0.05, 16.1, 171.2, 0.03, 22.3, 120.6, 40.1, 0.06)])

T2 = "DadosArquivoTrafo2Carga"
# seqFase, EnrolVbase, EnrolVaplic, gap, Sbase, VbasePri, VbaseSec, VabAplic,
# Pcarga, Qcarga, Ligacao, gap, Snom, VnomPri, VnomSec, Resist, Reat
grava_mod03(T2, "dy_primario.dat", [i(3), i(4), i(0), i(0), i(0), BRANCOS]
      + [d(v) for v in (50, 13.8, 1.2, 13.5, 9, 4)] + [i(0), BRANCOS]
      + [d(v) for v in (10, 13.8, 1.2, 0.01, 0.05)])
grava_mod03(T2, "yd_secundario.dat", [i(3), i(4), i(1), i(1), i(1), BRANCOS]
      + [d(v) for v in (27, 150.2, 25.3, 21.4, 31.2, -12.5)] + [i(1), BRANCOS]
      + [d(v) for v in (40, 138, 22, 0.012, 0.061)])
grava_mod03(T2, "sem_carga.dat", [i(3), i(4), i(0), i(1), i(0), BRANCOS]
      + [d(v) for v in (5, 0.4, 13.1, 0.41, 0, 0)] + [i(0), BRANCOS]
      + [d(v) for v in (2, 0.44, 13.8, 0.02, 0.08)])

T3 = "DadosArquivoTrafo3Carga"
# seqFase, EnrolVbase, EnrolVaplic, gap, Sbase, VabAplic, Vbase x3, CargaPri,
# loads (sec, ter), Snom x3, Vnom x3, Resist x3, Reat x3
grava_mod03(T3, "direta.dat", [i(3), i(5), i(0), i(0), i(0), BRANCOS] + [d(v) for v in (
    12, 13.5, 13.8, 138, 3.8, 0, 0, 6, 3, 2, -1, 12, 8, 4, 13.8, 138, 3.8,
    0.01, 0.012, 0.015, 0.05, 0.06, 0.07)])
grava_mod03(T3, "inversa.dat", [i(3), i(5), i(1), i(0), i(0), BRANCOS] + [d(v) for v in (
    22, 229.1, 241.5, 23.1, 14.5, 0, 0, 9.2, -3.1, 4.4, 5.9, 25, 18, 8, 230, 22, 13.8,
    0.019, 0.006, 0.011, 0.07, 0.03, 0.045)])
grava_mod03(T3, "campos_so_do_registro.dat",
            [i(3), i(5), i(0), i(1), i(2), BRANCOS] + [d(v) for v in (
    12, 13.5, 13.8, 138, 3.8, 5, -2, 0, 0, 0, 0, 12, 8, 4, 13.8, 138, 3.8,
    0.01, 0.012, 0.015, 0.05, 0.06, 0.07)])

TPC = "DadosArquivoChoqueBases"
# seqFase, EnrolVaplic, VabAplic, Pcarga, Qcarga, T1 (S, Vp, Vs, R, X), T2 (same)
grava_mod03(TPC, "relacoes_diferentes.dat", [i(3), i(7), i(0), i(0)] + [d(v) for v in (
    13.8, 80, 30, 100, 13.8, 138, 0.01, 0.08, 100, 13.8, 140, 0.01, 0.08)])
grava_mod03(TPC, "relacoes_iguais.dat", [i(3), i(7), i(1), i(0)] + [d(v) for v in (
    229.5, 40.2, -12.1, 40, 230, 22, 0.012, 0.05, 30, 230, 22, 0.009, 0.07)])
grava_mod03(TPC, "sem_carga.dat", [i(3), i(7), i(0), i(0)] + [d(v) for v in (
    2.35, 0, 0, 10, 2.3, 34.5, 0.015, 0.03, 8, 2.271, 35.833, 0.006, 0.041)])

# ---- module 5 record -------------------------------------------------------------------
p = pasta("modules", "mod05", "fuzz", "corpus", "DadosArquivoMod05")


def rede5(arquivo, inteiros, van, carga, celula):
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


rede5("estrela_aterrada.dat", (1, 1, 2, 2, 1, 0), (7967.434, 0.0),
      (40.125 + 0j, 80 - 12.5j, 7j, 2 + 0j), lambda a, b: (3.1 + 0.1 * a, 10.2 + 0.1 * b))
rede5("estrela_isolada.dat", (0, 0, 1, 0, 1, -1), (7967.434, 0.0),
      (40 + 10j, 80 + 0j, 25 - 30j, 0j),
      lambda a, b: (2.31889, 9.05412) if a == b else (1.34686, 2.95454))
rede5("triangulo.dat", (0, 2, 3, 1, 0, -1), (1000.0, 30.0), (90 + 0j, 90 + 0j, 90 + 0j, 0j),
      lambda a, b: (0.125 * (3 * a + b + 1), -0.5 * (a + b)))
