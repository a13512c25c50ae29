#pragma once

#include <memory>
#include <string>
#include <vector>

#include "VTApl.h"
#include "VTArqCsv.h"
#include "VTArranjos.h"
#include "VTBDado.h"

class TBDado : public VTBDado {
   QV_CLASSE(TBDado, VTBDado)

public:
   explicit TBDado(VTApl* apl);
   ~TBDado() noexcept(false) override;

   bool GravaArranjos() override;
   std::string MotivoFalhaGravacao() const override { return motivoFalha; }
   bool LeArranjos() override;

   // The 24 columns of "Arranjo.csv", in the order they are written.
   static const std::vector<std::string>& NomesColunas();

   // The names of the copy of a damaged database, in the order they are tried.
   static std::string NomeCopia(int n);
   static constexpr int maxCopias = 99;

private:
   bool Localiza(VTArranjos*& arranjos, std::string& dirBase);
   bool LeRegistros(VTArranjos* arranjos, const std::string& path);
   std::string LeRegistro(VTArranjos* arranjos);
   void ReportaDano(VTArranjos* arranjos, const std::string& path, const DanoTabela& dano);
   bool GuardaCopia(VTArranjos* arranjos, const std::string& pasta, const std::string& path);
   void MontaLinha(const VTArranjo* arranjo);

   VTApl* apl;
   std::unique_ptr<VTArqCsv> arqCsv;
   std::vector<std::string> lisLinha;
   // For each of the 24 columns, whether the file's header names it.
   std::vector<bool> temColuna;
   std::string motivoFalha;
};

VTBDado* NewObjBDado(VTApl* apl);
