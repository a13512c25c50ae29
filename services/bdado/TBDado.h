#pragma once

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

private:
   bool Localiza(VTArranjos*& arranjos, std::string& dirBase);
   void LeRegistro(VTArranjo* arranjo);
   void MontaLinha(const VTArranjo* arranjo);

   VTApl* apl;
   VTArqCsv* arqCsv;
   std::vector<std::string> lisLinha;
   std::string motivoFalha;
};

VTBDado* NewObjBDado(VTApl* apl);
