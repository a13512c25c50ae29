// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Complexo.h"

#include <cmath>

#include "Nucleo.h"

namespace {
// The angle of a value this small is noise, whatever tolerance the caller gave.
constexpr double kTolModuloAngulo = 1e-5;
// A tolerance for the polar text: parts within 1e-10 of zero show as zero modulus and angle.
constexpr double kTolTexto = 1e-10;

bool PartesZero(std::complex<double> z, double tol) {
   return IsDoubleZero(z.real(), tol) && IsDoubleZero(z.imag(), tol);
}

double ModuloOuZero(std::complex<double> z, double tol) {
   // The modulus is 0 when both parts are within tol, otherwise std::abs.
   return PartesZero(z, tol) ? 0.0 : std::abs(z);
}
}  // namespace

double Abs(std::complex<double> z, double tol) {
   return ModuloOuZero(z, tol);
}

std::complex<double> Alfa() {
   // The imaginary part is √3/2, so Alfa is 1∠+120° and Alfa2 is 1∠-120°.
   return {-0.5, 0.8660254037844386};
}

std::complex<double> Alfa2() {
   return {-0.5, -0.8660254037844386};
}

double Arg(std::complex<double> z, double tol) {
   // A modulus within 1e-5 of zero gives angle 0 instead of atan2's noise.
   if (IsDoubleZero(ModuloOuZero(z, tol), kTolModuloAngulo))
      return 0.0;
   return std::atan2(z.imag(), z.real());
}

double ArgGrau(std::complex<double> z, double tol) {
   if (IsDoubleZero(ModuloOuZero(z, tol), kTolModuloAngulo))
      return 0.0;
   double graus = std::atan2(z.imag(), z.real()) * 180.0 / 3.141592653589793;
   if (graus < -180.0) {
      graus += 360.0;
   } else if (graus > 180.0) {
      graus -= 360.0;
   }
   return graus;
}

std::complex<double> Cum() {
   return {1.0, 0.0};
}

std::complex<double> Czero() {
   return {0.0, 0.0};
}

std::complex<double> Fasor(double modulo, double graus) {
   // For example, Fasor(10, 90) is about 0 + j10.
   const double rad = AngRad(graus);
   return {modulo * std::cos(rad), modulo * std::sin(rad)};
}

bool IsComplexFinite(std::complex<double> z) {
   return std::isfinite(z.real()) && std::isfinite(z.imag());
}

bool IsComplexZero(std::complex<double> z, double tol) {
   if (PartesZero(z, tol))
      return true;
   // !(std::abs(z) > 0.0) also holds for a NaN modulus, so such a value counts as zero.
   return !(std::abs(z) > 0.0);
}

std::complex<double> RoundZero(std::complex<double> z, double tol) {
   return IsComplexZero(z, tol) ? Czero() : z;
}

std::string ComplexToStr(const std::string& formato, std::complex<double> z, char sep) {
   return ::ComplexToStr(formato, z.real(), z.imag(), sep);
}

std::string ComplexPolarToStr(const std::string& formato, std::complex<double> z, char sep) {
   // Modulus and angle use kTolTexto, so tiny parts print as 0∠0.
   return ::ComplexPolarToStr(formato, Abs(z, kTolTexto), Arg(z, kTolTexto), sep);
}
