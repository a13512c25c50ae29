// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers on complex values that treat what lies within a tolerance of zero as
// exactly zero, so that magnitudes, angles and texts of values that are zero
// up to rounding come out as 0 instead of noise.
//
// Compiled into each module library and exported by none of them.

#include <complex>
#include <string>

// 0 when both parts are within tol of zero; otherwise the magnitude.
double Abs(std::complex<double> z, double tol);
// The operator a (1 at 120 degrees) and its square.
std::complex<double> Alfa();
std::complex<double> Alfa2();
// Angle in radians; 0 for a value whose magnitude is within 1e-5 of zero.
double Arg(std::complex<double> z, double tol);
// Angle in degrees, in [-180, 180]; 0 like Arg.
double ArgGrau(std::complex<double> z, double tol);
std::complex<double> Cum();
// The phasor of a magnitude at an angle in degrees.
std::complex<double> Fasor(double modulo, double graus);
// True when both parts are finite numbers.
bool IsComplexFinite(std::complex<double> z);
std::complex<double> Czero();
// True when both parts are within tol, or when the magnitude is not above 0
// (a magnitude that is not a number counts as zero too).
bool IsComplexZero(std::complex<double> z, double tol);
// z, or exactly 0 + j0 when IsComplexZero(z, tol).
std::complex<double> RoundZero(std::complex<double> z, double tol);
// Texts of the function library for the two parts, or for magnitude and angle.
std::string ComplexToStr(const std::string& formato, std::complex<double> z, char sep = '.');
std::string ComplexPolarToStr(const std::string& formato, std::complex<double> z, char sep = '.');
