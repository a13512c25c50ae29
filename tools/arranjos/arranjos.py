#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Quelvar developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Series impedance matrices of the conductor arrangements in Dat/Arranjo.csv.

For each arrangement the primitive impedance matrix of all its conductors
(phases, then neutral or shield wires) comes from Carson's equations in their
modified form; the neutral and shield wires, grounded at every structure, are
then eliminated by Kron reduction, and a transposed line gets the mean of the
diagonal and the mean of the off-diagonal elements of its phase matrix. The
result, R and X in ohm/km, is written in the arrangement file's own format.

    arranjos.py                  writes the file to standard output
    arranjos.py -o Arranjo.csv   writes it to a file
    arranjos.py --compara F      exits with 1 when F differs from what this computes
    arranjos.py --verifica       checks the equations against a published example

Only the standard library is used.
"""

import argparse
import cmath
import math
import sys

FREQUENCIA_HZ = 60.0
RESISTIVIDADE_SOLO_OHM_M = 100.0

PE_M = 0.3048
MILHA_KM = 1.609344

# Carson's modified equations, with distances in metres and results in ohm/km:
#   z_ii = r_i + pi^2 f G + j 4 pi f G (ln(1/GMR_i) + C)
#   z_ij =       pi^2 f G + j 4 pi f G (ln(1/D_ij)  + C)
# where G = 1e-4 ohm/km (mu0/(4 pi) per km) and
#   C = ln 2 - 0.0772 - ln(4 pi sqrt(5) 1e-4) + ln(rho/f) / 2,
# the first two terms of Carson's series P = pi/8, Q = -0.0386 + ln(2/k)/2
# with k = 4 pi sqrt(5) 1e-4 D sqrt(f/rho).
G_OHM_KM = 1.0e-4


def constante_carson(f, rho):
    return math.log(2.0) - 0.0772 - math.log(4.0 * math.pi * math.sqrt(5.0) * 1.0e-4) + 0.5 * math.log(rho / f)


class Condutor:
    """A conductor as catalogue tables give it: diameter in inches, GMR in
    feet, AC resistance at 50 degrees C and 60 Hz in ohm/mile."""

    def __init__(self, tipo, bitola, formacao, diametro_pol, rmg_pe, r_ohm_milha):
        self.tipo = tipo
        self.bitola = bitola
        self.formacao = formacao
        self.diametro_pol = diametro_pol
        self.rmg_pe = rmg_pe
        self.r_ohm_milha = r_ohm_milha

    @property
    def rmg_m(self):
        return self.rmg_pe * PE_M

    @property
    def r_ohm_km(self):
        return self.r_ohm_milha / MILHA_KM


CONDUTORES = {
    "Drake": Condutor("CAA Drake", "795 MCM", "26/7", 1.108, 0.0375, 0.1284),
    "Linnet": Condutor("CAA Linnet", "336,4 MCM", "26/7", 0.721, 0.0244, 0.306),
    "Penguin": Condutor("CAA Penguin", "4/0 AWG", "6/1", 0.563, 0.00814, 0.592),
    "Raven": Condutor("CAA Raven", "1/0 AWG", "6/1", 0.398, 0.00446, 1.12),
    "Sparrow": Condutor("CAA Sparrow", "2 AWG", "6/1", 0.316, 0.00418, 1.69),
    "Poppy": Condutor("CA Poppy", "1/0 AWG", "7 fios", 0.368, 0.0111, 0.97),
}


class Arranjo:
    """Positions (x, y) in metres: x across the line, y the mean height over
    the ground (attachment height less two thirds of the sag)."""

    def __init__(self, tipo_rede, classe, configuracao, transposto, fase, posicoes_fases, aterrado, posicoes_aterrados):
        self.tipo_rede = tipo_rede
        self.classe = classe
        self.configuracao = configuracao
        self.transposto = transposto
        self.fase = fase
        self.posicoes_fases = posicoes_fases
        self.aterrado = aterrado
        self.posicoes_aterrados = posicoes_aterrados


def geometria_230():
    return [(-7.0, 15.0), (0.0, 15.0), (7.0, 15.0)], [(-4.5, 22.0), (4.5, 22.0)]


def geometria_138():
    return [(-2.5, 14.0), (2.5, 14.0), (0.0, 17.0)], [(0.0, 20.5)]


def geometria_13_8():
    return [(-0.85, 10.0), (0.25, 10.0), (0.85, 10.0)], [(0.0, 8.8)]


def geometria_bt():
    return [(0.0, 7.2), (0.0, 7.0), (0.0, 6.8)], [(0.0, 7.4)]


def arranjos():
    lista = []
    for transposto in (False, True):
        sufixo = " transposta" if transposto else ""
        f, a = geometria_230()
        lista.append(Arranjo("LT 230 kV" + sufixo, "230 kV", "Horizontal, 2 para-raios", transposto,
                             "Drake", f, "Sparrow", a))
    for transposto in (False, True):
        sufixo = " transposta" if transposto else ""
        f, a = geometria_138()
        lista.append(Arranjo("LT 138 kV" + sufixo, "138 kV", "Triangular, 1 para-raios", transposto,
                             "Linnet", f, "Sparrow", a))
    for transposto in (False, True):
        sufixo = " transposta" if transposto else ""
        f, a = geometria_13_8()
        lista.append(Arranjo("Rede primária 13,8 kV" + sufixo, "13,8 kV", "Cruzeta 2 m, neutro 4/0 CAA",
                             transposto, "Linnet", f, "Penguin", a))
    f, a = geometria_13_8()
    lista.append(Arranjo("Rede primária 13,8 kV ramal", "13,8 kV", "Cruzeta 2 m, neutro 1/0 CAA", False,
                         "Raven", f, "Raven", a))
    for transposto in (False, True):
        sufixo = " transposta" if transposto else ""
        f, a = geometria_bt()
        lista.append(Arranjo("Rede secundária 220/127 V" + sufixo, "220/127 V", "Vertical 0,2 m, neutro 1/0 CA",
                             transposto, "Poppy", f, "Poppy", a))
    return lista


def matriz_primitiva(condutores, posicoes, f=FREQUENCIA_HZ, rho=RESISTIVIDADE_SOLO_OHM_M):
    """condutores: list of Condutor; posicoes: list of (x, y) in metres."""
    c = constante_carson(f, rho)
    r_solo = math.pi ** 2 * f * G_OHM_KM
    k_x = 4.0 * math.pi * f * G_OHM_KM
    n = len(condutores)
    z = [[0j] * n for _ in range(n)]
    for i in range(n):
        for j in range(n):
            if i == j:
                z[i][j] = complex(condutores[i].r_ohm_km + r_solo, k_x * (math.log(1.0 / condutores[i].rmg_m) + c))
            else:
                d = math.dist(posicoes[i], posicoes[j])
                z[i][j] = complex(r_solo, k_x * (math.log(1.0 / d) + c))
    return z


def inversa(m):
    n = len(m)
    a = [list(linha) + [1.0 + 0j if i == j else 0j for j in range(n)] for i, linha in enumerate(m)]
    for col in range(n):
        piv = max(range(col, n), key=lambda r: abs(a[r][col]))
        a[col], a[piv] = a[piv], a[col]
        p = a[col][col]
        a[col] = [v / p for v in a[col]]
        for r in range(n):
            if r != col:
                fator = a[r][col]
                a[r] = [v - fator * w for v, w in zip(a[r], a[col])]
    return [linha[n:] for linha in a]


def reducao_kron(z, n_fases):
    """Eliminates the conductors after the first n_fases (grounded, no current path but the ground)."""
    if len(z) == n_fases:
        return [linha[:] for linha in z]
    idx_f = range(n_fases)
    idx_n = range(n_fases, len(z))
    znn_inv = inversa([[z[i][j] for j in idx_n] for i in idx_n])
    zp = [[z[i][j] for j in idx_f] for i in idx_f]
    for i in idx_f:
        for j in idx_f:
            soma = 0j
            for k, kk in enumerate(idx_n):
                for m, mm in enumerate(idx_n):
                    soma += z[i][kk] * znn_inv[k][m] * z[mm][j]
            zp[i][j] -= soma
    return zp


def transpoe(z):
    diag = sum(z[i][i] for i in range(3)) / 3.0
    fora = sum(z[i][j] for i in range(3) for j in range(3) if i != j) / 6.0
    return [[diag if i == j else fora for j in range(3)] for i in range(3)]


def matriz_fases(arranjo):
    fase = CONDUTORES[arranjo.fase]
    aterrado = CONDUTORES[arranjo.aterrado]
    condutores = [fase] * 3 + [aterrado] * len(arranjo.posicoes_aterrados)
    z = matriz_primitiva(condutores, arranjo.posicoes_fases + arranjo.posicoes_aterrados)
    zabc = reducao_kron(z, 3)
    return transpoe(zabc) if arranjo.transposto else zabc


CABECALHO = ["TipoRede", "ClasseTensao", "TipoCondutor", "Bitola", "Configuracao", "Transposicao"] + [
    "%s%d%d" % (letra, i, j) for i in (1, 2, 3) for j in (1, 2, 3) for letra in ("R", "X")
]


def numero(v):
    texto = "%9.8f" % v
    # A value that prints as zero is written as zero, never as "-0.00000000".
    return "%9.8f" % 0.0 if float(texto) == 0.0 else texto


def linhas_arquivo():
    linhas = ["; ".join(CABECALHO)]
    for a in arranjos():
        z = matriz_fases(a)
        fase = CONDUTORES[a.fase]
        campos = [a.tipo_rede, a.classe, fase.tipo, fase.bitola, a.configuracao, "1" if a.transposto else "0"]
        for i in range(3):
            for j in range(3):
                campos += [numero(z[i][j].real), numero(z[i][j].imag)]
        linhas.append("; ".join(campos))
    return "".join(linha + "\n" for linha in linhas)


def verifica():
    """Kersting, Distribution System Modeling and Analysis, example 4.1: a
    four-wire line, 336,400 26/7 ACSR phases, 4/0 6/1 ACSR neutral, ohm/mile."""
    pos_pe = [(0.0, 28.0), (2.5, 28.0), (7.0, 28.0), (4.0, 24.0)]
    posicoes = [(x * PE_M, y * PE_M) for x, y in pos_pe]
    c = CONDUTORES
    z = reducao_kron(matriz_primitiva([c["Linnet"]] * 3 + [c["Penguin"]], posicoes), 3)
    publicado = [
        [0.4576 + 1.0780j, 0.1560 + 0.5017j, 0.1535 + 0.3849j],
        [0.1560 + 0.5017j, 0.4666 + 1.0482j, 0.1580 + 0.4236j],
        [0.1535 + 0.3849j, 0.1580 + 0.4236j, 0.4615 + 1.0651j],
    ]
    erro = max(abs(z[i][j] * MILHA_KM - publicado[i][j]) for i in range(3) for j in range(3))
    print("maior diferença do exemplo publicado: %.6f ohm/milha" % erro)
    return erro < 1.0e-3


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("-o", "--saida", help="file to write (default: standard output)")
    p.add_argument("--compara", help="exit with 1 when this file differs from the computed one")
    p.add_argument("--verifica", action="store_true", help="check the equations against a published example")
    args = p.parse_args()

    if args.verifica:
        return 0 if verifica() else 1
    texto = linhas_arquivo()
    if args.compara:
        with open(args.compara, encoding="utf-8", newline="") as f:
            existente = f.read()
        if existente != texto:
            print("%s differs from the computed arrangements" % args.compara, file=sys.stderr)
            return 1
        return 0
    if args.saida:
        with open(args.saida, "w", encoding="utf-8", newline="\n") as f:
            f.write(texto)
    else:
        sys.stdout.write(texto)
    return 0


if __name__ == "__main__":
    sys.exit(main())
