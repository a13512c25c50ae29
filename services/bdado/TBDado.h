// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "VTApl.h"
#include "VTArqCsv.h"
#include "VTArranjos.h"
#include "VTBDado.h"

class TBDado : public VTBDado {
   QV_CLASSE(TBDado, VTBDado)

public:
   // What the calls have to tell the student goes to avisa; without one it
   // waits in AvisosPendentes.
   using AvisaFn = std::function<void(const std::string& texto)>;
   explicit TBDado(VTApl* apl, AvisaFn avisa = {});
   ~TBDado() noexcept(false) override;

   bool GravaArranjos() override { return Grava(false); }
   bool GravaArranjosPorCima() override { return Grava(true); }
   std::string MotivoFalhaGravacao() const override { return motivoFalha; }
   TMudancaExterna MudancaExterna() const override { return mudanca; }
   std::string CopiaOutraVersao() const override { return copiaOutraVersao; }
   bool LeArranjos() override;
   std::vector<std::string> AvisosPendentes() override;

   // The 24 columns of "Arranjo.csv", in the order they are written.
   static const std::vector<std::string>& NomesColunas();

   // The names of the copy of a damaged database, and of the copy of another
   // program's version, in the order they are tried.
   static std::string NomeCopia(int n);
   static std::string NomeCopiaOutraVersao(int n);
   static constexpr int maxCopias = 99;

   // The version of a file of these bytes.
   static TVersaoArquivoArranjos VersaoDe(std::string_view bytes);

private:
   bool Localiza(VTArranjos*& arranjos, std::string& dirBase);
   bool LeRegistros(VTArranjos* arranjos, const std::string& path);
   std::string LeRegistro(VTArranjos* arranjos);
   void ReportaDano(VTArranjos* arranjos, const std::string& path, const DanoTabela& dano);
   bool Grava(bool porCima);
   bool GravaTravado(VTArranjos* arranjos, const std::string& pasta, const std::string& path,
                     bool porCima, std::string& aviso);
   bool MontaConteudo(VTArranjos* arranjos, std::string& conteudo);
   static bool GuardaCopia(const std::string& pasta, std::string (*nomeCopia)(int),
                           const std::string& bytes, std::string& nome, std::string& motivo);
   void MontaLinha(const VTArranjo* arranjo);
   void Avisa(const std::string& texto);

   VTApl* apl;
   AvisaFn avisa;
   std::vector<std::string> avisos;  // kept for the caller when there is no avisa
   std::unique_ptr<VTArqCsv> arqCsv;
   std::vector<std::string> lisLinha;
   // For each of the 24 columns, whether the file's header names it.
   std::vector<bool> temColuna;
   std::string motivoFalha;
   TMudancaExterna mudanca = TMudancaExterna::Nenhuma;
   std::string copiaOutraVersao;
   // The version of the file this object last kept in a copy, and the copy's
   // name: a save over that same version needs no second copy of it.
   TVersaoArquivoArranjos versaoCopiada;
   std::string nomeCopiada;
};

// The database without a screen, for a model that shows its messages itself
// (AvisosPendentes) or hands them to avisa.
VTBDado* NewObjBDado(VTApl* apl, TBDado::AvisaFn avisa = {});
