// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TConversor.h"

#include <cmath>

#include "Complexo.h"
#include "FormatoValor.h"
#include "Globais.h"
#include "Nucleo.h"
#include "VTMatriz.h"

namespace {
// Every matrix this converter creates is given this name, and every product is given kNomeProduto.
const std::string kNomeMatriz = "MatrizC";
const std::string kNomeProduto = "Matriz_Produto";
// Below this both parts of a shown value count as zero: the rounding noise of
// the transforms then reads 0.000000 with the angle 0.00.
constexpr double kTolTexto = 1e-10;

}  // namespace

// The matrices must exist before MontaMatrizesTransformacao writes into matA, matAInv, matC and
// matCInv, so the order of these two calls matters.
TConversor::TConversor() : fmtAngulo(g_fmt_angulo_grau) {
   CriaMatrizes();
   MontaMatrizesTransformacao();
}

TConversor::~TConversor() {
   DestroiMatrizes();
}

void TConversor::CriaMatrizes() {
   // dimMatriz is set before the lambda runs, because each new 3x3 matrix takes its size from it.
   dimMatriz = DimMatriz;
   auto nova = [this] {
      return std::unique_ptr<VTMatriz>(
          NewObjMatrizC(dimMatriz, dimMatriz, 0, nullptr, kNomeMatriz));
   };
   matOrigem = nova();
   matIntermediaria = nova();
   matDestino = nova();
   matProduto = nova();
   matC = nova();
   matCInv = nova();
   matA = nova();
   matAInv = nova();
}

// The four transformation matrices are filled once per converter, and every similarity transform
// reads them. matA uses a and a2 as returned by Alfa() and Alfa2().
void TConversor::MontaMatrizesTransformacao() {
   const Complexo um(1.0, 0.0);
   const Complexo a = Alfa();
   const Complexo a2 = Alfa2();
   const double r3 = Raiz3();

   const Complexo A[3][3] = {{um, um, um}, {um, a2, a}, {um, a, a2}};
   const Complexo AInv[3][3] = {{um, um, um}, {um, a, a2}, {um, a2, a}};
   // With r3 equal to the square root of 3, C times CInv is the identity once CInv is divided by
   // 3. For example, row 2 by column 2 gives 1 + 0.5 + 1.5 = 3, which the 1/3 brings to 1.
   const Complexo C[3][3] = {{1.0, 1.0, 0.0}, {1.0, -0.5, r3 * 0.5}, {1.0, -0.5, -(r3 * 0.5)}};
   const Complexo CInv[3][3] = {{1.0, 1.0, 1.0}, {2.0, -1.0, -1.0}, {0.0, r3, -r3}};
   for (int i = 0; i < DimMatriz; ++i) {
      for (int j = 0; j < DimMatriz; ++j) {
         matA->PM_SetC2(i, j, A[i][j]);
         matAInv->PM_SetC2(i, j, AInv[i][j]);
         matC->PM_SetC2(i, j, C[i][j]);
         matCInv->PM_SetC2(i, j, CInv[i][j]);
      }
   }
   // The inverses carry the factor 1/3 in every element.
   for (int i = 0; i < DimMatriz; ++i) {
      for (int j = 0; j < DimMatriz; ++j) {
         matAInv->PM_SetC2(i, j, matAInv->PM_GetC2(i, j) / 3.0);
         matCInv->PM_SetC2(i, j, matCInv->PM_GetC2(i, j) / 3.0);
      }
   }
}

void TConversor::DestroiMatrizes() {
   // The matrices are released in the order CriaMatrizes made them.
   matOrigem.reset();
   matIntermediaria.reset();
   matDestino.reset();
   matProduto.reset();
   matC.reset();
   matCInv.reset();
   matA.reset();
   matAInv.reset();
}

int TConversor::IndiceOutroGrupo(int escolhido) {
   // For example, 0 gives 1, 1 gives 2 and 2 gives 0. Any index above 1, and any negative one,
   // also gives 0.
   return escolhido > 1 ? 0 : escolhido + 1;
}

std::array<std::string, 3> TConversor::Rotulos(int sistema) {
   // Any value that is neither Fase nor Simetricas falls through to the Clarke labels.
   // GrupoFasores and TituloFasores below behave the same way.
   if (sistema == Fase)
      return {"A", "B", "C"};
   if (sistema == Simetricas)
      return {"0", "1", "2"};
   return {"0", "alfa", "beta"};
}

std::array<std::string, 2> TConversor::PartesPar(int forma) {
   if (forma == Polar)
      return {"Módulo", "Fase (°)"};
   return {"Real", "Imaginária"};
}

TGrupoFasores TConversor::GrupoFasores(int sistema) {
   if (sistema == Fase)
      return GrupoComponentesFase;
   if (sistema == Simetricas)
      return GrupoComponentesSimetricas;
   return GrupoComponentesClarke;
}

std::string TConversor::TituloFasores(int sistema) {
   if (sistema == Fase)
      return "Componentes de Fase";
   if (sistema == Simetricas)
      return "Componentes Simétricas";
   return "Componentes de Clarke";
}

TConversor::Complexo TConversor::LePar(const std::string& primeiro, const std::string& segundo,
                                       int forma) {
   // Starting both parts at 0 is what makes an empty or unparsable text count as 0, since the
   // results of StrToDouble are not checked.
   double x = 0.0, y = 0.0;
   StrToDouble(primeiro, x);
   StrToDouble(segundo, y);
   if (forma != Polar)
      return {x, y};
   // The second text is an angle in degrees, as PartesPar heads it. For example, "2" and "90" give
   // about (0, 2), and only polar form applies the cos/sin step.
   const double angulo = AngRad(y);
   return {x * std::cos(angulo), x * std::sin(angulo)};
}

TConversor::ParTextos TConversor::EscrevePar(Complexo valor, int forma) const {
   // This check runs before any formatting, so infinities and NaN show TextoSemValor in both edits
   // instead of a formatted number.
   if (!IsComplexFinite(valor))
      return {TextoSemValor, TextoSemValor};
   if (forma != Polar) {
      return {DoubleToStrTela(fmtNumero, valor.real(), '.'),
              DoubleToStrTela(fmtNumero, valor.imag(), '.')};
   }
   return {DoubleToStrTela(fmtNumero, Abs(valor, kTolTexto), '.'),
           DoubleToStrTela(fmtAngulo, ArgGrau(valor, kTolTexto), '.')};
}

std::optional<double> TConversor::NumeroQueNaoCabe(Complexo valor, int forma) const {
   const auto cabe = [this](double x) { return CabeNoFormato(x, fmtNumero, ValorMaisLargo); };
   // In polar form only the magnitude is checked. In any other form the real part is checked
   // first, then the imaginary part, and the first one that does not fit is returned.
   if (forma == Polar) {
      // The angle of a finite value always fits fmtAngulo: -180.00 to 180.00.
      const double modulo = Abs(valor, kTolTexto);
      return cabe(modulo) ? std::nullopt : std::optional<double>(modulo);
   }
   for (double parte : {valor.real(), valor.imag()})
      if (!cabe(parte))
         return parte;
   return std::nullopt;
}

bool TConversor::CasoCabe(const Complexo* seq, const Complexo (*mat)[DimMatriz]) {
   // A fresh converter with default formats is used here, so the fit is judged at fmtNumero's
   // default width rather than at a window's formats.
   TConversor conversor;
   const auto cabe = [&conversor](const Complexo* v) {
      for (int i = 0; i < DimMatriz; ++i)
         if (!conversor.ParCabe(v[i]))
            return false;
      return true;
   };
   const auto matrizCabe = [&conversor](const VTMatriz* m) {
      for (int i = 0; i < DimMatriz; ++i)
         for (int j = 0; j < DimMatriz; ++j)
            if (!conversor.ParCabe(m->PM_GetC2(i, j)))
               return false;
      return true;
   };
   // The sequence is checked as given before it is copied. The matrix, by contrast, is checked
   // after it is stored in matOrigem, so the test sees the values the conversions will read.
   if (seq) {
      if (!cabe(seq))
         return false;
      for (int i = 0; i < DimMatriz; ++i)
         conversor.vetOrigem[i] = seq[i];
   }
   if (mat) {
      for (int i = 0; i < DimMatriz; ++i)
         for (int j = 0; j < DimMatriz; ++j)
            conversor.matOrigem->PM_SetC2(i, j, mat[i][j]);
      if (!matrizCabe(conversor.matOrigem.get()))
         return false;
   }
   // The student may choose any origin and destination before "Converter".
   for (int origem : {Fase, Simetricas, Clarke}) {
      for (int destino : {Fase, Simetricas, Clarke}) {
         // Six ordered pairs are tried, and the first result that does not fit, in either display
         // form, refuses the whole case.
         if (origem == destino)
            continue;
         if (seq) {
            conversor.ConverteSequencia(origem, destino);
            if (!cabe(conversor.vetDestino))
               return false;
         }
         if (mat) {
            conversor.ConverteMatriz(origem, destino);
            if (!matrizCabe(conversor.matDestino.get()))
               return false;
         }
      }
   }
   return true;
}

// Any pair not listed, equal systems included, matches no branch and leaves vetDestino as it was.
void TConversor::ConverteSequencia(int origem, int destino) {
   if (origem == Fase && destino == Simetricas) {
      CompFaseSim(vetOrigem, vetDestino);
   } else if (origem == Fase && destino == Clarke) {
      CompFaseClarke(vetOrigem, vetDestino);
   } else if (origem == Simetricas && destino == Fase) {
      Torvelim(vetOrigem, vetDestino);
   } else if (origem == Simetricas && destino == Clarke) {
      // Symmetrical to Clarke and Clarke to symmetrical both pass through phase components in
      // vetIntermediario. The first step is the same call as the direct conversion to phase.
      Torvelim(vetOrigem, vetIntermediario);
      CompFaseClarke(vetIntermediario, vetDestino);
   } else if (origem == Clarke && destino == Fase) {
      CompClarkeFase(vetOrigem, vetDestino);
   } else if (origem == Clarke && destino == Simetricas) {
      CompClarkeFase(vetOrigem, vetIntermediario);
      CompFaseSim(vetIntermediario, vetDestino);
   }
}

// This is the same path as ConverteSequencia, with matIntermediaria holding the phase matrix
// between the two transforms of an indirect pair.
void TConversor::ConverteMatriz(int origem, int destino) {
   VTMatriz* o = matOrigem.get();
   VTMatriz* i = matIntermediaria.get();
   VTMatriz* d = matDestino.get();
   if (origem == Fase && destino == Simetricas) {
      ConverteMatrizFS(o, d);
   } else if (origem == Fase && destino == Clarke) {
      ConverteMatrizFC(o, d);
   } else if (origem == Simetricas && destino == Fase) {
      ConverteMatrizSF(o, d);
   } else if (origem == Simetricas && destino == Clarke) {
      ConverteMatrizSF(o, i);
      ConverteMatrizFC(i, d);
   } else if (origem == Clarke && destino == Fase) {
      ConverteMatrizCF(o, d);
   } else if (origem == Clarke && destino == Simetricas) {
      ConverteMatrizCF(o, i);
      ConverteMatrizFS(i, d);
   }
}

// The first product is stored in matProduto, so T must not be matProduto. A second call overwrites
// matProduto, which is why the indirect paths route through a separate intermediate matrix.
void TConversor::Similaridade(VTMatriz* primeira, VTMatriz* Z, VTMatriz* segunda, VTMatriz* T) {
   primeira->ProdutoMM(Z, matProduto.get(), kNomeProduto, nullptr);
   matProduto->ProdutoMM(segunda, T, kNomeProduto, nullptr);
}

// Phase to symmetrical uses AInv Z A, and ConverteMatrizSF below undoes it with A Z AInv. The
// Clarke pair does the same with C.
void TConversor::ConverteMatrizFS(VTMatriz* Z, VTMatriz* T) {
   Similaridade(matAInv.get(), Z, matA.get(), T);
}

void TConversor::ConverteMatrizFC(VTMatriz* Z, VTMatriz* T) {
   Similaridade(matCInv.get(), Z, matC.get(), T);
}

void TConversor::ConverteMatrizSF(VTMatriz* Z, VTMatriz* T) {
   Similaridade(matA.get(), Z, matAInv.get(), T);
}

void TConversor::ConverteMatrizCF(VTMatriz* Z, VTMatriz* T) {
   Similaridade(matC.get(), Z, matCInv.get(), T);
}
