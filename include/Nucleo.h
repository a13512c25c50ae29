// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The core of the function library, free of any screen: numbers and their
// texts, random draws, zero tests and angles, the phase sequence's angles,
// the load connections, lists and the component transforms. Every model
// library uses it; none of it links Qt.

#include <complex>
#include <cstdint>
#include <string>
#include <vector>

#include "Classes.h"
#include "qv_nucleo_export.h"

// ---- numbers and texts ------------------------------------------------------------
// printf format with one conversion; sep replaces the '.' decimal separator.
QV_NUCLEO_EXPORT std::string DoubleToStr(const std::string& formato, double valor, char sep = '.');
// The same for a text shown on screen: a value that is zero at its format is
// shown as zero is ("0.000", never "-0.000"). Files keep DoubleToStr's text.
QV_NUCLEO_EXPORT std::string DoubleToStrTela(const std::string& formato, double valor,
                                             char sep = '.');
// Reads a number written by DoubleToStr (leading and trailing blanks, '.'),
// subnormals included. The whole text must be the number: anything after it,
// a NUL byte too, makes it no number. Always writes valor: 0 and false for a
// text that is no number or lies beyond the double range.
QV_NUCLEO_EXPORT bool StrToDouble(const std::string& texto, double& valor);
QV_NUCLEO_EXPORT bool StrToInteger(const std::string& texto, int& valor);
// The value as the format prints it ("%11.4e": five significant digits); the
// value itself when the printed text has no double (beyond the range).
QV_NUCLEO_EXPORT double RoundToString(double valor, const std::string& formato);
QV_NUCLEO_EXPORT std::string ComplexToStr(const std::string& formato, double re, double im,
                                          char sep = '.');
// angulo in radians; shown in degrees.
QV_NUCLEO_EXPORT std::string ComplexPolarToStr(const std::string& formato, double modulo,
                                               double angulo, char sep = '.');

// ---- random draws -------------------------------------------------------------------
// Seeds the one generator of the program from the clock.
QV_NUCLEO_EXPORT void randomize();
// Seeds it with a fixed value, so that a test gets a known case.
QV_NUCLEO_EXPORT void RandSeed(unsigned semente);
// Uniform from 0 to n, both included.
QV_NUCLEO_EXPORT int RandomInt(int n);
// Uniform from 0 up to x; a negative x (the callers pass -1.0) draws from 0 up to 1.
QV_NUCLEO_EXPORT double RandomDouble(double x);

// ---- zero tests and angles --------------------------------------------------------
QV_NUCLEO_EXPORT bool IsDoubleZero(double x, double tol);
// The same direction in (-180, 180].
QV_NUCLEO_EXPORT double Angulo180(double graus);
QV_NUCLEO_EXPORT double AngRad(double graus);
QV_NUCLEO_EXPORT double Raiz3();

// ---- the phase sequence and the load connections ------------------------------------
// A case's phase sequence as its record keeps it: 0 direct (a, b, c), any
// other value inverse (a, c, b).
enum TSequenciaFase : int32_t { SequenciaDireta = 0, SequenciaInversa = 1 };

// The angles, in degrees, that the phase sequence sets.
struct TAngulosSequencia {
   // From each phase to the next in a, b, c order: -120 direct, +120 inverse.
   double passoFase;
   // From a star quantity to the delta one it makes (the line voltage Vab
   // from the phase voltage Va): +30 direct, -30 inverse.
   double estrelaTriangulo;
};
QV_NUCLEO_EXPORT TAngulosSequencia AngulosSequencia(int32_t seqFase);

// How a three-phase load is connected. The values are the codes module 5's
// records and network keep; a record that keeps other codes maps them.
enum class TLigacaoCarga : int32_t { EstrelaIsolada = 0, EstrelaAterrada = 1, Triangulo = 2 };

// ---- lists -----------------------------------------------------------------------------
// Frees every non-null object of the list and empties it; the list survives.
template <class T>
void LimpaTList(std::vector<T*>* lista) {
   if (!lista)
      return;
   std::vector<T*> itens;
   itens.swap(*lista);
   for (T* item : itens)
      delete item;
}
// Each character of separadores splits; replaces the list's contents by the
// fields, each stripped of surrounding blanks and line ends. Empty fields are
// kept ("a=1;" gives "a", "1", ""); an empty text gives none.
QV_NUCLEO_EXPORT void ExtraiCampos(const std::string& texto, const std::string& separadores,
                                   std::vector<std::string>* campos);
// An int carried in the place of a list item's object pointer, and back.
QV_NUCLEO_EXPORT TObject* IntToObjectPointer(int valor);
QV_NUCLEO_EXPORT int ObjectPointerToInt(const TObject* ptr);

// ---- component transforms (three values in, three out; in and out distinct) ----------
QV_NUCLEO_EXPORT void CompFaseSim(const std::complex<double>* fase,
                                  std::complex<double>* seq);  // phase -> sequence
QV_NUCLEO_EXPORT void Torvelim(const std::complex<double>* seq,
                               std::complex<double>* fase);  // sequence -> phase
QV_NUCLEO_EXPORT void CompFaseClarke(const std::complex<double>* fase,
                                     std::complex<double>* clarke);
QV_NUCLEO_EXPORT void CompClarkeFase(const std::complex<double>* clarke,
                                     std::complex<double>* fase);
