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

VBZ = "DadosArquivoValoresBaseImpedancias"
# generator, T1, line, T2: (power, voltage(s), reactance)
REDE = (50, 13.8, 0.2, 60, 13.2, 132, 0.08, 50, 138, 0.1, 40, 138, 13.8, 0.08)
grava(VBZ, "linha.dat", [i(3), i(6), d(100), i(3), BRANCOS] + [d(v) for v in REDE])
grava(VBZ, "gerador.dat", [i(3), i(6), d(100), i(0), BRANCOS] + [d(v) for v in REDE])
grava(VBZ, "trafo2_sec.dat", [i(3), i(6), d(37.5), i(5), BRANCOS] + [d(v) for v in (
    20, 11.5, 0.22, 18.4, 10.35, 158.7, 0.05, 16.1, 171.2, 0.03, 22.3, 120.6, 40.1, 0.06)])

T2 = "DadosArquivoTrafo2Carga"
# seqFase, EnrolVbase, EnrolVaplic, gap, Sbase, VbasePri, VbaseSec, VabAplic,
# Pcarga, Qcarga, Ligacao, gap, Snom, VnomPri, VnomSec, Resist, Reat
grava(T2, "dy_primario.dat", [i(3), i(4), i(0), i(0), i(0), BRANCOS]
      + [d(v) for v in (50, 13.8, 1.2, 13.5, 9, 4)] + [i(0), BRANCOS]
      + [d(v) for v in (10, 13.8, 1.2, 0.01, 0.05)])
grava(T2, "yd_secundario.dat", [i(3), i(4), i(1), i(1), i(1), BRANCOS]
      + [d(v) for v in (27, 150.2, 25.3, 21.4, 31.2, -12.5)] + [i(1), BRANCOS]
      + [d(v) for v in (40, 138, 22, 0.012, 0.061)])
grava(T2, "sem_carga.dat", [i(3), i(4), i(0), i(1), i(0), BRANCOS]
      + [d(v) for v in (5, 0.4, 13.1, 0.41, 0, 0)] + [i(0), BRANCOS]
      + [d(v) for v in (2, 0.44, 13.8, 0.02, 0.08)])

T3 = "DadosArquivoTrafo3Carga"
# seqFase, EnrolVbase, EnrolVaplic, gap, Sbase, VabAplic, Vbase x3, CargaPri,
# loads (sec, ter), Snom x3, Vnom x3, Resist x3, Reat x3
grava(T3, "direta.dat", [i(3), i(5), i(0), i(0), i(0), BRANCOS] + [d(v) for v in (
    12, 13.5, 13.8, 138, 3.8, 0, 0, 6, 3, 2, -1, 12, 8, 4, 13.8, 138, 3.8,
    0.01, 0.012, 0.015, 0.05, 0.06, 0.07)])
grava(T3, "inversa.dat", [i(3), i(5), i(1), i(0), i(0), BRANCOS] + [d(v) for v in (
    22, 229.1, 241.5, 23.1, 14.5, 0, 0, 9.2, -3.1, 4.4, 5.9, 25, 18, 8, 230, 22, 13.8,
    0.019, 0.006, 0.011, 0.07, 0.03, 0.045)])
grava(T3, "campos_so_do_registro.dat", [i(3), i(5), i(0), i(1), i(2), BRANCOS] + [d(v) for v in (
    12, 13.5, 13.8, 138, 3.8, 5, -2, 0, 0, 0, 0, 12, 8, 4, 13.8, 138, 3.8,
    0.01, 0.012, 0.015, 0.05, 0.06, 0.07)])

TPC = "DadosArquivoChoqueBases"
# seqFase, EnrolVaplic, VabAplic, Pcarga, Qcarga, T1 (S, Vp, Vs, R, X), T2 (same)
grava(TPC, "relacoes_diferentes.dat", [i(3), i(7), i(0), i(0)] + [d(v) for v in (
    13.8, 80, 30, 100, 13.8, 138, 0.01, 0.08, 100, 13.8, 140, 0.01, 0.08)])
grava(TPC, "relacoes_iguais.dat", [i(3), i(7), i(1), i(0)] + [d(v) for v in (
    229.5, 40.2, -12.1, 40, 230, 22, 0.012, 0.05, 30, 230, 22, 0.009, 0.07)])
grava(TPC, "sem_carga.dat", [i(3), i(7), i(0), i(0)] + [d(v) for v in (
    2.35, 0, 0, 10, 2.3, 34.5, 0.015, 0.03, 8, 2.271, 35.833, 0.006, 0.041)])
