#include "TFormTrafo3Banco.h"

#include "Mod03Config.h"

namespace {

TConfigExercicio Config() {
   TConfigExercicio c = ConfigExercicioMod03();
   c.numSubmodulo = 3;
   c.titulo = "Banco de transformadores de 3 enrolamentos";
   c.subPasta = "/B3";
   return c;
}

}  // namespace

TFormTrafo3Banco::TFormTrafo3Banco(TComponent* owner, VTApl* apl, const std::string& pastaEstudos,
                                   TWinControl* parent)
    : TFormExercicio(owner, apl, pastaEstudos, parent, Config()) {
   setObjectName(QStringLiteral("FormTrafo3Banco"));
   ConcluiMontagem();
}

TFormTrafo3Banco::~TFormTrafo3Banco() = default;
