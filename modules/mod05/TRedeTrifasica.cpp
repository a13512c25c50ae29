// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TRedeTrifasica.h"

#include <cmath>

#include "Complexo.h"
#include "DadosArquivoMod05.h"
#include "Globais.h"
#include "Rtl.h"
#include "VTMatriz.h"

namespace {
using Complexo = std::complex<double>;
using Matriz = std::unique_ptr<VTMatriz>;

// A sum counts as zero when it is this small beside its terms: the terms
// then cancel up to rounding, and dividing by the sum would give noise.
constexpr double kTolCancelamento = 1e-12;

// The test is relative to the size of the terms. With terms of modulus 10, 20 and 30 (escala 60),
// a sum counts as zero when its modulus is at most 6e-11.
bool Cancela(Complexo soma, double escala) {
   return std::abs(soma) <= kTolCancelamento * escala;
}

// A typed number; an empty or unreadable text counts as 0.
double Numero(const std::string& texto) {
   double valor = 0.0;
   StrToDouble(texto, valor);
   return valor;
}

// Each call gives a new dimensao × dimensao complex matrix with its own owner, so the temporaries
// of one solution are freed when the calling method returns.
Matriz NovaMatriz(const char* nome) {
   return Matriz(
       NewObjMatrizC(TRedeTrifasica::dimensao, TRedeTrifasica::dimensao, 0, nullptr, nome));
}
}  // namespace

// Both matrices exist from construction on, so ZRede() and ZCarga() can dereference them without a
// check.
TRedeTrifasica::TRedeTrifasica() : zCarga(NovaMatriz("MatrizC")), zRede(NovaMatriz("MatrizC")) {}

TRedeTrifasica::~TRedeTrifasica() = default;

bool TRedeTrifasica::InsereTrecho(const double r[3][3], const double x[3][3], double comprimento) {
   // A negative count is refused as well as a full one, so a section is only added while the count
   // lies in 0 to MaxTrechos - 1.
   if (numTrechos < 0 || numTrechos >= MaxTrechos)
      return false;
   // PM_SetAddC2 adds to the cell, so the sections accumulate. For example, r = 0.1 ohm/km over 2
   // km adds 0.2 ohm to its cell.
   for (int i = 0; i < dimensao; ++i) {
      for (int j = 0; j < dimensao; ++j)
         zRede->PM_SetAddC2(i, j, Complexo(r[i][j] * comprimento, x[i][j] * comprimento));
   }
   ++numTrechos;
   return true;
}

void TRedeTrifasica::ReiniciaRede() {
   numTrechos = 0;
   zRede->Zera();
}

TRedeTrifasica::TSolucao TRedeTrifasica::Calcula() {
   // Results are zeroed first, so any early failure below leaves nothing from an earlier
   // calculation.
   ZeraResultados();
   // The range test relies on the enum's order from EstrelaIsolada to Triangulo. The wattmeter
   // count must also match the one the connection needs, so a three-wattmeter setup on a delta is
   // refused.
   bool ok = ligacaoCarga >= TLigacaoCarga::EstrelaIsolada &&
             ligacaoCarga <= TLigacaoCarga::Triangulo && wattimetros.Valida() &&
             wattimetros.numWattimetros == TLigacaoWattimetros::NumWattimetros(ligacaoCarga);
   if (ok) {
      CalculaTensaoGerador();
      ok = MontaMatrizCarga();
   }
   if (ok) {
      // The grounded-star solver never writes tensoesZ, so for that connection these copies of the
      // generator voltages are what remains in it.
      for (int k = 0; k < dimensao; ++k) {
         tensoesCarga[k] = tensaoGerador[k];
         tensoesZ[k] = tensaoGerador[k];
      }
      ok = ligacaoCarga == TLigacaoCarga::EstrelaAterrada ? CalculaCargaYaterr()
                                                          : CalculaCargaYiso();
   }
   if (ok) {
      CalculaValoresAdicionais();
      // An open phase (1e10 ohm) or a shorted admittance can drive values to infinity or NaN; such
      // a solution is treated as no solution.
      ok = ResultadosFinitos();
   }
   if (!ok) {
      ZeraResultados();
      return TSolucao::SemSolucao;
   }
   return TSolucao::Ok;
}

void TRedeTrifasica::CalculaTensaoGerador() {
   // For example, vanMod 100 and vanFas 0 give va = 100 + j0.
   const double teta = AngRad(vanFas);
   const Complexo va(vanMod * std::cos(teta), vanMod * std::sin(teta));
   // The sequence's step from each phase to the next, as the exact operator
   // a² (-120°) or a (+120°).
   const bool direta = AngulosSequencia(seqFase).passoFase < 0.0;
   tensaoGerador[0] = va;
   // With direct sequence and VA = 100∠0°, VB = 100∠-120° = -50 - j86.6 and VC = 100∠+120°.
   tensaoGerador[1] = va * (direta ? Alfa2() : Alfa());
   tensaoGerador[2] = va * (direta ? Alfa() : Alfa2());
}

bool TRedeTrifasica::MontaMatrizCarga() {
   // zCarga must be zeroed because the grounded case adds zN with PM_SetAddC2. Without this,
   // repeated calculations would pile up zN.
   zCarga->Zera();
   const Complexo digitadas[3] = {zA, zB, zC};
   for (int k = 0; k < dimensao; ++k) {
      double r = digitadas[k].real();
      const double x = digitadas[k].imag();
      // Both parts are tested against 1e-5. An open phase keeps its typed X and takes R =
      // valorInfinito.
      if (IsDoubleZero(r, 1e-5) && IsDoubleZero(x, 1e-5))
         r = valorInfinito;  // nothing typed: the phase is open
      zEstrela[k] = Complexo(r, x);
   }
   if (ligacaoCarga == TLigacaoCarga::Triangulo && !ConverteCargaDeltaYiso())
      return false;
   for (int k = 0; k < dimensao; ++k)
      zCarga->PM_SetC2(k, k, zEstrela[k]);
   // The neutral current IA + IB + IC flows through zN, so every cell gets zN. The diagonal
   // becomes zA + zN, and each off-diagonal cell becomes zN.
   if (ligacaoCarga == TLigacaoCarga::EstrelaAterrada) {
      for (int i = 0; i < dimensao; ++i) {
         for (int j = 0; j < dimensao; ++j)
            zCarga->PM_SetAddC2(i, j, zN);
      }
   }
   return true;
}

// zEstrela holds ZAB, ZBC, ZCA on entry and the equivalent star on a true answer.
bool TRedeTrifasica::ConverteCargaDeltaYiso() {
   // The star is ZA = ZAB·ZCA/ΣZ, ZB = ZAB·ZBC/ΣZ and ZC = ZBC·ZCA/ΣZ. Three 30 ohm branches give
   // 30·30/90 = 10 ohm each.
   const Complexo zab = zEstrela[0], zbc = zEstrela[1], zca = zEstrela[2];
   const Complexo soma = zab + zbc + zca;
   // Branches such as j10, j10 and -j20 sum to zero, so the conversion would divide by zero.
   if (Cancela(soma, std::abs(zab) + std::abs(zbc) + std::abs(zca)))
      return false;
   const Complexo k = Cum() / soma;
   zEstrela[0] = k * (zab * zca);
   zEstrela[1] = k * (zab * zbc);
   zEstrela[2] = k * (zbc * zca);
   return true;
}

// The star point floats, so IA + IB + IC = 0: S = I - 1·Yᵀ/ΣY turns the load
// terminal voltages into the voltages across the load impedances, and the
// currents solve (S × zRede + zCarga) × I = S × VG.
bool TRedeTrifasica::CalculaCargaYiso() {
   Complexo y[3];
   Complexo somaY = Czero();
   double escala = 0.0;
   for (int k = 0; k < dimensao; ++k) {
      // A zero star impedance gets the admittance valorInfinito instead of a division by zero. An
      // open phase (1e10 ohm) gives about 1e-10.
      y[k] = IsComplexZero(zEstrela[k], 1e-10) ? Complexo(valorInfinito, 0.0) : Cum() / zEstrela[k];
      somaY += y[k];
      escala += std::abs(y[k]);
   }
   // Admittances -j0.1, -j0.1 and +j0.2 (ZA = j10, ZB = j10, ZC = -j5) cancel, which leaves the
   // star point's voltage undefined.
   if (Cancela(somaY, escala))
      return false;
   const Complexo k = -Cum() / somaY;
   Matriz s = NovaMatriz("MatrizC");
   s->DefineIdentidade();
   // Cell (i, j) gets -y[j]/ΣY added to the identity, so row i of S·V is V_i minus the star
   // point's voltage. Three equal admittances make each row (2/3, -1/3, -1/3), up to the order of
   // its terms.
   for (int j = 0; j < dimensao; ++j) {
      for (int i = 0; i < dimensao; ++i)
         s->PM_SetAddC2(i, j, y[j] * k);
   }
   // Each matrix operation returns null on failure (an inversion, for a singular system), and any
   // null ends the solution as SemSolucao.
   Matriz p(s->ProdutoMM(zRede.get(), nullptr, "Matriz_Produto", nullptr));
   if (!p)
      return false;
   Matriz q(p->Soma(zCarga.get(), nullptr, "Matriz_Soma"));
   if (!q)
      return false;
   Matriz inversa(q->Inverte("Matriz_Inversa", nullptr));
   if (!inversa)
      return false;
   // r = (S·zRede + zCarga)⁻¹·S, so the currents follow as r·VG.
   Matriz r(inversa->ProdutoMM(s.get(), nullptr, "Matriz_Produto", nullptr));
   if (!r)
      return false;
   Complexo queda[3];
   r->ProdutoMV(tensaoGerador, correntesRede);
   zRede->ProdutoMV(correntesRede, queda);
   zCarga->ProdutoMV(correntesRede, tensoesZ);
   for (int k2 = 0; k2 < dimensao; ++k2)
      tensoesCarga[k2] = tensaoGerador[k2] - queda[k2];
   // The star point's displacement is VN'N = VA'N - ZA·IA. correntesRede[3] stays zero for a
   // floating star.
   tensoesCarga[3] = tensoesCarga[0] - tensoesZ[0];
   return true;
}

// zCarga holds zN in every cell, so (zCarga + zRede) × I = VG.
bool TRedeTrifasica::CalculaCargaYaterr() {
   Matriz q(zCarga->Soma(zRede.get(), nullptr, "Matriz_Soma"));
   if (!q)
      return false;
   Matriz inversa(q->Inverte("Matriz_Inversa", nullptr));
   if (!inversa)
      return false;
   inversa->ProdutoMV(tensaoGerador, correntesRede);
   // zCarga includes zN, so each result is the phase's own drop plus zN·(IA + IB + IC), measured
   // to the generator neutral.
   zCarga->ProdutoMV(correntesRede, tensoesCarga);
   correntesRede[3] = correntesRede[0] + correntesRede[1] + correntesRede[2];
   tensoesCarga[3] = correntesRede[3] * zN;
   return true;
}

void TRedeTrifasica::CalculaValoresAdicionais() {
   sGeracaoTotal = sCargaTotal = sPerdasTotal = Czero();
   for (int k = 0; k < dimensao; ++k) {
      // Complex power per phase is V·conj(I). The loss of a phase is the generator's power minus
      // the load's, which is the network drop times conj(I).
      const Complexo ic = std::conj(correntesRede[k]);
      sGeracao[k] = tensaoGerador[k] * ic;
      sCarga[k] = tensoesCarga[k] * ic;
      sPerdas[k] = sGeracao[k] - sCarga[k];
      sGeracaoTotal += sGeracao[k];
      sCargaTotal += sCarga[k];
      sPerdasTotal += sPerdas[k];
   }
   wGeracaoTotal = wCargaTotal = 0.0;
   const int32_t c = wattimetros.faseComum;
   // With coils that do not validate, no reading is taken and the wattmeters keep their zeros.
   const int n = wattimetros.Valida() ? wattimetros.numWattimetros : 0;
   for (int j = 0; j < n; ++j) {
      const int32_t p = wattimetros.faseBobina[j];
      const Complexo ic = std::conj(correntesRede[p]);
      const bool neutro = c == TLigacaoWattimetros::FaseN;
      // With the common point on N, the voltage coil reads the phase voltage. Otherwise it reads
      // the line voltage to the common phase; with W1 on A and C common, W1 = Re(VAC·conj(IA)).
      const Complexo uGer = neutro ? tensaoGerador[p] : tensaoGerador[p] - tensaoGerador[c];
      const Complexo uCarga = neutro ? tensoesCarga[p] : tensoesCarga[p] - tensoesCarga[c];
      wGeracao[j] = (uGer * ic).real();
      wCarga[j] = (uCarga * ic).real();
      wGeracaoTotal += wGeracao[j];
      wCargaTotal += wCarga[j];
   }
}

// The arrays are handed as pointers into this object, so a later Calcula changes what an earlier
// record shows.
strTensoesCorrentes TRedeTrifasica::Resultados() const {
   strTensoesCorrentes r;
   r.ligacao = ligacaoCarga;
   r.dimensao = dimensao;
   r.numWattimetros = wattimetros.numWattimetros;
   r.tensoes = tensoesCarga;
   r.correntes = correntesRede;
   r.potGeracao = sGeracao;
   r.potCarga = sCarga;
   r.perdas = sPerdas;
   r.potGeracaoTotal = sGeracaoTotal;
   r.potCargaTotal = sCargaTotal;
   r.perdasTotal = sPerdasTotal;
   r.wattGeracao = wGeracao;
   r.wattCarga = wCarga;
   r.wattGeracaoTotal = wGeracaoTotal;
   r.wattCargaTotal = wCargaTotal;
   return r;
}

void TRedeTrifasica::ZeraResultados() {
   // The voltage and current arrays hold four entries; the others hold dimensao.
   for (int k = 0; k < 4; ++k)
      correntesRede[k] = tensoesCarga[k] = tensoesZ[k] = Czero();
   for (int k = 0; k < dimensao; ++k) {
      zEstrela[k] = tensaoGerador[k] = Czero();
      sGeracao[k] = sCarga[k] = sPerdas[k] = Czero();
      wGeracao[k] = wCarga[k] = 0.0;
   }
   sGeracaoTotal = sCargaTotal = sPerdasTotal = Czero();
   wGeracaoTotal = wCargaTotal = 0.0;
}

bool TRedeTrifasica::ResultadosFinitos() const {
   for (int k = 0; k < 4; ++k) {
      if (!IsComplexFinite(correntesRede[k]) || !IsComplexFinite(tensoesCarga[k]))
         return false;
   }
   for (int k = 0; k < dimensao; ++k) {
      if (!IsComplexFinite(sGeracao[k]) || !IsComplexFinite(sCarga[k]) ||
          !IsComplexFinite(sPerdas[k]) || !std::isfinite(wGeracao[k]) || !std::isfinite(wCarga[k]))
         return false;
   }
   return IsComplexFinite(sGeracaoTotal) && IsComplexFinite(sCargaTotal) &&
          IsComplexFinite(sPerdasTotal) && std::isfinite(wGeracaoTotal) &&
          std::isfinite(wCargaTotal);
}

void TRedeTrifasica::IniciaDados() {
   seqFase = SequenciaDireta;
   ligacaoCarga = TLigacaoCarga::EstrelaIsolada;
   // 13.8 kV line voltage becomes the phase voltage, about 7967.43 V before rounding.
   vanMod = RoundTo(13800.0 / Raiz3(), -g_round_tensao_v);
   vanFas = 0.0;
   valorInfinito = 1e10;
   // With all impedances zero, a calculation treats all three phases as open.
   zA = zB = zC = zN = Complexo();
   zCarga->Zera();
   // These are the isolated star's coil defaults, set before the sections are cleared.
   wattimetros.DefinePelaLigacao(ligacaoCarga);
   ReiniciaRede();
}

// ---- the window's texts ------------------------------------------------------------

std::string TRedeTrifasica::Texto(const std::string& formato, double valor) {
   if (!std::isfinite(valor))
      return "---";
   return DoubleToStrTela(formato, valor, '.');
}

void TRedeTrifasica::LeTextos(const TTextosRede& t) {
   vanMod = Numero(t.vanMod);
   vanFas = Numero(t.vanFas);
   // Rows 0 to 3 of the texts map onto zA, zB, zC and zN in that order.
   Complexo* const carga[4] = {&zA, &zB, &zC, &zN};
   // Empty means a solid ground; only the grounded star uses zN.
   for (int k = 0; k < 4; ++k)
      *carga[k] = Complexo(Numero(t.carga[k][0]), Numero(t.carga[k][1]));
}

TTextosRede TRedeTrifasica::Textos() const {
   TTextosRede t;
   t.vanMod = Texto(g_fmt_tensao_v, vanMod);
   t.vanFas = Texto(g_fmt_angulo_grau, vanFas);
   const Complexo carga[4] = {zA, zB, zC, zN};
   for (int k = 0; k < 4; ++k) {
      const double partes[2] = {carga[k].real(), carga[k].imag()};
      for (int p = 0; p < 2; ++p) {
         // A zero part is left empty; LeTextos reads empty back as 0, so the round trip keeps the
         // value.
         if (!IsDoubleZero(partes[p], 1e-5))
            t.carga[k][p] = Texto(g_fmt_imped_ohm, partes[p]);
      }
   }
   return t;
}

bool TRedeTrifasica::InsereTrecho(const TTextosTrecho& trecho) {
   double r[3][3] = {}, x[3][3] = {};
   for (int i = 0; i < dimensao; ++i) {
      for (int j = 0; j < dimensao; ++j) {
         // Row 1, column 2 gives k = (1·3 + 2)·2 = 10, so R is at 10 and X at 11.
         const int k = (i * dimensao + j) * 2;
         r[i][j] = Numero(trecho.rx[k]);
         x[i][j] = Numero(trecho.rx[k + 1]);
      }
   }
   // An empty length adds a zero section that still counts toward numTrechos.
   return InsereTrecho(r, x, Numero(trecho.comprimento));
}

TTextosTrecho TRedeTrifasica::TextosTrecho(const double r[3][3], const double x[3][3]) {
   TTextosTrecho t;
   for (int i = 0; i < dimensao; ++i) {
      for (int j = 0; j < dimensao; ++j) {
         const int k = (i * dimensao + j) * 2;
         t.rx[k] = Texto(g_fmt_imped_ohm, r[i][j]);
         t.rx[k + 1] = Texto(g_fmt_imped_ohm, x[i][j]);
      }
   }
   return t;
}

// ---- the study-case record -----------------------------------------------------------

TRegistroCaso TRedeTrifasica::Registro() const {
   DadosArquivoMod05 d;
   d.seqFase = seqFase;
   d.ligacaoCarga = static_cast<int32_t>(ligacaoCarga);
   d.numTrechos = numTrechos;
   // All three coils are stored, including W3's -1 when there are two wattmeters.
   for (int k = 0; k < 3; ++k)
      d.faseBobina[k] = wattimetros.faseBobina[k];
   d.vanMod = vanMod;
   d.vanFas = vanFas;
   d.zCarga[0] = zA;
   d.zCarga[1] = zB;
   d.zCarga[2] = zC;
   d.zCarga[3] = zN;
   for (int i = 0; i < dimensao; ++i) {
      for (int j = 0; j < dimensao; ++j)
         d.zRede[i][j] = zRede->PM_GetC2(i, j);
   }
   return d.MontaRegistro();
}

bool TRedeTrifasica::RegistroLegivel() const {
   // The record is read back into a throwaway object, so the network itself is not touched.
   DadosArquivoMod05 conferido;
   return conferido.LeRegistro(Registro());
}

bool TRedeTrifasica::LeRegistro(const TRegistroCaso& registro) {
   DadosArquivoMod05 d;
   // Reading into a local first means a refused record changes no field of the network.
   if (!d.LeRegistro(registro))
      return false;
   seqFase = d.seqFase;
   ligacaoCarga = static_cast<TLigacaoCarga>(d.ligacaoCarga);
   numTrechos = d.numTrechos;
   // The wattmeter count comes from the connection, and the common point is recomputed from the
   // coils.
   wattimetros.numWattimetros = TLigacaoWattimetros::NumWattimetros(ligacaoCarga);
   for (int k = 0; k < 3; ++k)
      wattimetros.faseBobina[k] = d.faseBobina[k];
   wattimetros.AtualizaFaseComum();
   vanMod = d.vanMod;
   vanFas = d.vanFas;
   zA = d.zCarga[0];
   zB = d.zCarga[1];
   zC = d.zCarga[2];
   zN = d.zCarga[3];
   for (int i = 0; i < dimensao; ++i) {
      for (int j = 0; j < dimensao; ++j)
         zRede->PM_SetC2(i, j, d.zRede[i][j]);
   }
   return true;
}
