#include "TFormTrafo2Banco.h"

#include "Mod03Config.h"

namespace {

TConfigExercicio Config() {
   TConfigExercicio c = ConfigExercicioMod03();
   c.numSubmodulo = 2;
   c.titulo = "Banco de transformadores de 2 enrolamentos";
   c.subPasta = "/B2";
   return c;
}

}  // namespace

TFormTrafo2Banco::TFormTrafo2Banco(TComponent* owner, VTApl* apl, const std::string& pastaEstudos,
                                   TWinControl* parent)
    : TFormExercicio(owner, apl, pastaEstudos, parent, Config()) {
   setObjectName(QStringLiteral("FormTrafo2Banco"));
   ConcluiMontagem();
}

TFormTrafo2Banco::~TFormTrafo2Banco() = default;
