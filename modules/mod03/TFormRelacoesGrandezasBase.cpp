#include "TFormRelacoesGrandezasBase.h"

#include "Mod03Config.h"

namespace {

TConfigExercicio Config() {
   TConfigExercicio c = ConfigExercicioMod03();
   c.numSubmodulo = 1;
   c.titulo = "Relações entre grandezas de base";
   c.subPasta = "/RGB";
   return c;
}

}  // namespace

TFormRelacoesGrandezasBase::TFormRelacoesGrandezasBase(TComponent* owner, VTApl* apl,
                                                       const std::string& pastaEstudos,
                                                       TWinControl* parent)
    : TFormExercicio(owner, apl, pastaEstudos, parent, Config()) {
   setObjectName(QStringLiteral("FormRelacoesGrandezasBase"));
   ConcluiMontagem();
}

TFormRelacoesGrandezasBase::~TFormRelacoesGrandezasBase() = default;
