#!/usr/bin/env python3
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
