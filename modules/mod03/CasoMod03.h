// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the plain case classes of module 3 compute, draw and read the same
// way: phasors at an angle, a transformer's drawn impedance, a load drawn and
// taken into per unit, the whole record of a case, and the checks a record's
// reader makes before it takes a case. Free of widgets.

#include <array>
#include <cmath>
#include <complex>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>

#include "FormatoValor.h"
#include "RegistroCaso.h"
#include "TabelaRegistro.h"

namespace CasoMod03 {

// Below this a complex is zero, an angle of nothing is 0.
inline constexpr double kTol = 1e-10;

// How many times a draw is tried before it takes its fallback, so that a
// draw always ends.
inline constexpr int kMaxSorteios = 1000;

// The unit phasor at an angle in degrees.
std::complex<double> Unitario(double graus);

// A transformer's resistance and reactance, in pu of its ratings, drawn with
// sorteio (a value from 0 up to x), not rounded: resistance first, from
// 0.005 to 0.02, then reactance, from 0.02 to 0.08.
std::pair<double, double> ImpedanciaSorteada(const std::function<double(double)>& sorteio);

// The same drawn with the program's generator and rounded as pu is shown.
void SorteiaImpedancia(double& resist, double& reat);

// A voltage drawn from fatorMinimo to fatorMinimo + faixa times a rated
// one, rounded as kV is shown.
double SorteiaTensao(double vnom, double fatorMinimo, double faixa);

// The base voltage on a transformer's other winding: the given one carried
// through the rated ratio (vnomPara / vnomDe), rounded as kV is shown.
double VbaseRefletida(double vbase, double vnomDe, double vnomPara);

// Whether a drawn load is capacitive, at times (about a third of them).
bool SorteiaCapacitiva();

// A load at nominal voltage drawn from the winding's rated power: P from
// fatorMinimo to fatorMinimo + 0.5 of it, Q inductive or, at times,
// capacitive.
void SorteiaCarga(double snom, double fatorMinimo, double& p, double& q);

// The load in per unit of the winding's base impedance; no load is an open
// branch.
std::complex<double> CargaPu(double p, double q, double vnom, double vbase, double sbase);

bool Finitos(std::initializer_list<std::complex<double>> valores);
bool NenhumZero(std::initializer_list<double> divisores);

template <std::size_t N>
bool Finitos(const std::array<double, N>& valores) {
   for (double v : valores)
      if (!std::isfinite(v))
         return false;
   return true;
}

// A row of an exercise window as its edits are sized: the format of its
// values and the widest value the window widened them for (0 for the
// format's own widest text).
struct TLinhaExibida {
   const std::string* formato;
   double maisLargo = 0.0;
};

// Every row's value fits its edits: what a reader checks of the rows before
// it takes a case, besides the given data shown beside them.
template <std::size_t N>
bool LinhasCabem(const std::array<double, N>& valores, const std::array<TLinhaExibida, N>& linhas) {
   for (std::size_t i = 0; i < N; ++i)
      if (!CabeNoFormato(valores[i], *linhas[i].formato, linhas[i].maisLargo))
         return false;
   return true;
}

// How every case of the module reads its record: a record too short or with
// a double that is no finite number is refused; otherwise le fills a new
// case from it and answers whether that case may be shown (its data, its
// computed values, what fits the window). Only then does the new case take
// the place of this one: a refused record leaves it as it was.
template <class Caso, class Le>
bool LeCaso(Caso& caso, const TRegistroCaso& registro, Le le) {
   if (registro.Tamanho() < Caso::TamanhoRegistro || !DoublesFinitos(registro, Caso::Campos))
      return false;
   Caso lido;
   if (!le(lido))
      return false;
   caso = lido;
   return true;
}

// The case's whole record: its module and submodule, then its own fields.
template <class Caso>
TRegistroCaso RegistroCompleto(const Caso& caso) {
   TRegistroCaso registro(Caso::TamanhoRegistro);
   GravaNumeros(registro, Caso::NumModulo, Caso::NumSubmodulo);
   caso.GravaRegistro(registro);
   return registro;
}

}  // namespace CasoMod03
