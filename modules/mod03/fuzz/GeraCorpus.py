#!/usr/bin/env python3
# Writes the seed records of the module's fuzz targets into corpus/<record>/.
import os
import struct

AQUI = os.path.dirname(os.path.abspath(__file__))


def grava(registro, nome, partes):
    pasta = os.path.join(AQUI, "corpus", registro)
    os.makedirs(pasta, exist_ok=True)
    with open(os.path.join(pasta, nome), "wb") as f:
        f.write(b"".join(partes))


def i(v):
    return struct.pack("<i", v)


def d(v):
    return struct.pack("<d", v)


BRANCOS = b"\x20" * 4

RGB = "DadosArquivoRelacoesGrandezasBase"
grava(RGB, "trifasico.dat", [i(3), i(1), i(1), i(0), i(1), BRANCOS, d(1e5), d(1e3)])
grava(RGB, "monofasico.dat", [i(3), i(1), i(0), i(3), i(2), BRANCOS, d(7e5), d(13800.0)])
grava(RGB, "sem_fornecidas.dat", [i(3), i(1), i(1), i(5), i(-1), BRANCOS, d(2.5e7), d(230e3)])

B2 = "DadosArquivoTrafo2Banco"
grava(B2, "triangulo_estrela.dat", [i(3), i(2), i(0), BRANCOS] + [d(v) for v in (5, 13.8, 7.967, 0.01, 0.04)])
grava(B2, "estrela_triangulo.dat", [i(3), i(2), i(1), BRANCOS] + [d(v) for v in (0.4, 19.981, 13.8, 0.02, 0.08)])

B3 = "DadosArquivoTrafo3Banco"
grava(B3, "linha5.dat", [i(3), i(3)] + [d(v) for v in (18, 12, 6, 19.9186, 7.9674, 11.5,
                                                        0.01, 0.012, 0.015, 0.04, 0.05, 0.06)])
grava(B3, "linha9.dat", [i(3), i(3)] + [d(v) for v in (40, 30, 12, 288.6751, 132.7906, 69,
                                                        0.02, 0.005, 0.02, 0.08, 0.03, 0.07)])
