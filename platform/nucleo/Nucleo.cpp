// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Nucleo.h"

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <numbers>
#include <random>

#include <locale.h>

#include "Rtl.h"

namespace {

std::mt19937_64& Gerador() {
   static std::mt19937_64 gerador{0x5eedu};
   return gerador;
}

// Numbers are always written and read with '.', whatever locale the
// application set for the process: the C locale is made current for the one
// call on this thread only.
class LocaleC {
public:
   LocaleC() : anterior_(uselocale(Locale())) {}
   ~LocaleC() { uselocale(anterior_); }
   LocaleC(const LocaleC&) = delete;
   LocaleC& operator=(const LocaleC&) = delete;

private:
   static locale_t Locale() {
      static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
      return c;
   }
   locale_t anterior_;
};

const std::complex<double> kAlfa{-0.5, 0.8660254037844386};
const std::complex<double> kAlfa2{-0.5, -0.8660254037844386};

}  // namespace

std::string DoubleToStr(const std::string& formato, double valor, char sep) {
   const LocaleC c;
   char buf[128];
   const int n = std::snprintf(buf, sizeof buf, formato.c_str(), valor);
   if (n < 0)
      return "";
   std::string texto;
   if (static_cast<size_t>(n) < sizeof buf) {
      texto.assign(buf, static_cast<size_t>(n));
   } else {
      texto.resize(static_cast<size_t>(n) + 1);
      std::snprintf(texto.data(), texto.size(), formato.c_str(), valor);
      texto.resize(static_cast<size_t>(n));
   }
   if (sep != '.') {
      for (char& c : texto)
         if (c == '.')
            c = sep;
   }
   return texto;
}

std::string DoubleToStrTela(const std::string& formato, double valor, char sep) {
   std::string texto = DoubleToStr(formato, valor, sep);
   if (!std::signbit(valor))
      return texto;
   // The number's digits run from its minus sign to the first character that
   // is neither a digit nor the decimal separator (an exponent, a unit, the
   // end): when every one of them is 0 the text is a negative zero.
   const size_t menos = texto.find('-');
   if (menos == std::string::npos)
      return texto;
   bool algarismo = false;
   for (size_t i = menos + 1; i < texto.size(); ++i) {
      const char c = texto[i];
      if (c == sep || c == '.')
         continue;
      if (c < '0' || c > '9')
         break;
      if (c != '0')
         return texto;
      algarismo = true;
   }
   return algarismo ? DoubleToStr(formato, 0.0, sep) : texto;
}

bool StrToDouble(const std::string& texto, double& valor) {
   valor = 0.0;
   const std::string t = Trim(texto);
   if (t.empty())
      return false;
   // Only plain decimal numbers: no hexadecimal, "nan" or "inf" from strtod.
   for (char c : t) {
      const bool ok =
          (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E';
      if (!ok)
         return false;
   }
   const LocaleC c;
   char* fim = nullptr;
   errno = 0;
   const double v = std::strtod(t.c_str(), &fim);
   // strtod answers ERANGE for a subnormal too, which DoubleToStr writes and
   // must read back; only a text beyond the double range (infinity) is refused.
   if (fim != t.c_str() + t.size() || !std::isfinite(v))
      return false;
   valor = v;
   return true;
}

bool StrToInteger(const std::string& texto, int& valor) {
   valor = 0;
   const std::string t = Trim(texto);
   if (t.empty())
      return false;
   char* fim = nullptr;
   errno = 0;
   const long v = std::strtol(t.c_str(), &fim, 10);
   // The whole text must be the number: a NUL inside it ends strtol's parse
   // as the string's end would, so the end is checked against the length.
   if (fim == t.c_str() || fim != t.c_str() + t.size() || errno == ERANGE ||
       v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
      return false;
   valor = static_cast<int>(v);
   return true;
}

double RoundToString(double valor, const std::string& formato) {
   double lido = 0.0;
   // A printed text that rounds beyond the double range ("%11.4e" of the
   // largest double) has no value to give: the value itself stays.
   if (!StrToDouble(DoubleToStr(formato, valor, '.'), lido))
      return valor;
   return lido;
}

std::string ComplexToStr(const std::string& formato, double re, double im, char sep) {
   const bool negativo = std::signbit(im) && im != 0.0;
   return Trim(DoubleToStr(formato, re, sep)) + (negativo ? " - j" : " + j") +
          Trim(DoubleToStr(formato, negativo ? -im : im, sep));
}

std::string ComplexPolarToStr(const std::string& formato, double modulo, double angulo, char sep) {
   const double graus = angulo * 180.0 / std::numbers::pi;
   return Trim(DoubleToStr(formato, modulo, sep)) + " /_ " +
          Trim(DoubleToStr(formato, graus, sep)) + "°";
}

void randomize() {
   const auto agora = std::chrono::high_resolution_clock::now().time_since_epoch().count();
   Gerador().seed(static_cast<std::mt19937_64::result_type>(agora));
}

void RandSeed(unsigned semente) {
   Gerador().seed(semente);
}

int RandomInt(int n) {
   if (n <= 0)
      return 0;
   std::uniform_int_distribution<int> dist(0, n);
   return dist(Gerador());
}

double RandomDouble(double x) {
   const double limite = x < 0.0 ? 1.0 : x;
   std::uniform_real_distribution<double> dist(0.0, 1.0);
   return dist(Gerador()) * limite;
}

bool IsDoubleZero(double x, double tol) {
   return std::fabs(x) <= tol;
}

double Angulo180(double graus) {
   if (!std::isfinite(graus))
      return graus;
   double a = std::fmod(graus, 360.0);  // (-360, 360)
   if (a > 180.0)
      a -= 360.0;
   if (a <= -180.0)
      a += 360.0;
   return a;
}

double AngRad(double graus) {
   return graus * std::numbers::pi / 180.0;
}

double Raiz3() {
   return std::sqrt(3.0);
}

TAngulosSequencia AngulosSequencia(int32_t seqFase) {
   if (seqFase == SequenciaDireta)
      return {-120.0, 30.0};
   return {120.0, -30.0};
}

void ExtraiCampos(const std::string& texto, const std::string& separadores,
                  std::vector<std::string>* campos) {
   if (!campos)
      return;
   campos->clear();
   std::string atual;
   for (char c : texto) {
      if (separadores.find(c) != std::string::npos) {
         campos->push_back(Trim(atual));
         atual.clear();
      } else {
         atual += c;
      }
   }
   // Every separator splits, so "a=1;" gives "a", "1" and an empty last field.
   if (!texto.empty())
      campos->push_back(Trim(atual));
}

TObject* IntToObjectPointer(int valor) {
   return reinterpret_cast<TObject*>(static_cast<intptr_t>(valor));
}

int ObjectPointerToInt(const TObject* ptr) {
   return static_cast<int>(reinterpret_cast<intptr_t>(ptr));
}

void CompFaseSim(const std::complex<double>* fase, std::complex<double>* seq) {
   const auto &a = kAlfa, &a2 = kAlfa2;
   seq[0] = (fase[0] + fase[1] + fase[2]) / 3.0;
   seq[1] = (fase[0] + a * fase[1] + a2 * fase[2]) / 3.0;
   seq[2] = (fase[0] + a2 * fase[1] + a * fase[2]) / 3.0;
}

void Torvelim(const std::complex<double>* seq, std::complex<double>* fase) {
   const auto &a = kAlfa, &a2 = kAlfa2;
   fase[0] = seq[0] + seq[1] + seq[2];
   fase[1] = seq[0] + a2 * seq[1] + a * seq[2];
   fase[2] = seq[0] + a * seq[1] + a2 * seq[2];
}

void CompFaseClarke(const std::complex<double>* fase, std::complex<double>* clarke) {
   const double r = Raiz3();
   clarke[0] = (fase[0] + fase[1] + fase[2]) / 3.0;
   clarke[1] = (2.0 * fase[0] - fase[1] - fase[2]) / 3.0;
   clarke[2] = (r * fase[1] - r * fase[2]) / 3.0;
}

void CompClarkeFase(const std::complex<double>* clarke, std::complex<double>* fase) {
   const double r = Raiz3();
   fase[0] = clarke[0] + clarke[1];
   fase[1] = clarke[0] - 0.5 * clarke[1] + (r / 2.0) * clarke[2];
   fase[2] = clarke[0] - 0.5 * clarke[1] - (r / 2.0) * clarke[2];
}
