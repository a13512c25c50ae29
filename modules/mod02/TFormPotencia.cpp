// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormPotencia.h"

#include <QLineEdit>

#include "Complexo.h"
#include "Funcao.h"
#include "Globais.h"
#include "Mod02Config.h"
#include "ui_TFormPotencia.h"

namespace {

// The same tolerance is handed to every magnitude and angle the data panel shows.
constexpr double kTolFasor = 1e-10;

// Starts from the module's defaults and overrides only what belongs to this exercise; "/P" is the
// sub-folder under the study folder.
TConfigExercicio Config() {
   TConfigExercicio c = ConfigExercicioMod02();
   c.numModulo = TCasoPotencia::NumModulo;
   c.numSubmodulo = TCasoPotencia::NumSubmodulo;
   c.titulo = "Potência em termos de componentes simétricas";
   c.subPasta = "/P";
   c.tamanhoRegistro = TCasoPotencia::TamanhoRegistro;
   c.textoBotaoSalvar = "Salvar em Arquivo";
   // Centred by the desktop.
   c.posiciona = false;
   return c;
}

// Uses the exercise's own value formatting, so the data panel reads like the result rows.
void Mostra(QLineEdit* edit, const std::string& formato, double valor) {
   edit->setText(QString::fromStdString(TFormExercicio::TextoValor(formato, valor)));
}

}  // namespace

TFormPotencia::TFormPotencia(TComponent* owner, VTApl* apl, const std::string& pastaEstudos)
    : TFormCaso(owner, apl, pastaEstudos, nullptr, Config()),
      ui(std::make_unique<Ui::TFormPotencia>()) {
   setObjectName(QStringLiteral("FormPotencia"));
   // The generated form is built inside the area the frame gives for the case, not on the window
   // itself.
   ui->setupUi(AreaCaso());
   // Both arrays pair up by index, and their order (P, Q, then S, each as 0, 1, 2, total) sets the
   // row numbers that CalculaCaso fills from valorCalculado.
   QLineEdit* usuario[] = {ui->EditUsuarioP0,   ui->EditUsuarioP1,   ui->EditUsuarioP2,
                           ui->EditUsuarioPtot, ui->EditUsuarioQ0,   ui->EditUsuarioQ1,
                           ui->EditUsuarioQ2,   ui->EditUsuarioQtot, ui->EditUsuarioS0,
                           ui->EditUsuarioS1,   ui->EditUsuarioS2,   ui->EditUsuarioStot};
   QLineEdit* calculo[] = {ui->EditCalculoP0,   ui->EditCalculoP1,   ui->EditCalculoP2,
                           ui->EditCalculoPtot, ui->EditCalculoQ0,   ui->EditCalculoQ1,
                           ui->EditCalculoQ2,   ui->EditCalculoQtot, ui->EditCalculoS0,
                           ui->EditCalculoS1,   ui->EditCalculoS2,   ui->EditCalculoStot};
   // Every power is shown with the voltage's format, "%10.3f".
   for (int i = 0; i < TCasoPotencia::numLinhas; ++i)
      InsereLinhaValor(usuario[i], calculo[i], g_fmt_tensao_v);
   // The data panel, sized for what PreencheDados shows.
   AjustaEditTexto(ui->EditLigCarga, "Estrela isolada");
   // "linha" is the widest text this edit must fit, as "Estrela isolada" is for the load
   // connection.
   AjustaEditTexto(ui->EditTipoTensoes, "linha");
   for (QLineEdit* e : {ui->EditV0Mod, ui->EditV1Mod, ui->EditV2Mod})
      AjustaEditValor(e, g_fmt_tensao_v);
   for (QLineEdit* e : {ui->EditI0fMod, ui->EditI1fMod, ui->EditI2fMod})
      AjustaEditValor(e, g_fmt_corrente_a);
   for (QLineEdit* e : {ui->EditV0Fas, ui->EditV1Fas, ui->EditV2Fas, ui->EditI0fFas, ui->EditI1fFas,
                        ui->EditI2fFas})
      AjustaEditValor(e, g_fmt_angulo_grau);
   // Called after every row and edit width is declared.
   ConcluiMontagem();
}

TFormPotencia::~TFormPotencia() = default;

void TFormPotencia::CalculaCaso() {
   // Monta must fill valorCalculado before the rows read it.
   caso.Monta();
   for (int linha = 0; linha < TCasoPotencia::numLinhas; ++linha)
      DefineCalculado(linha, caso.valorCalculado[static_cast<size_t>(linha)]);
}

void TFormPotencia::PreencheDados() {
   ui->EditLigCarga->setText(QString::fromStdString(caso.TextoLigacao()));
   ui->EditTipoTensoes->setText(QString::fromStdString(caso.TextoTipoTensoes()));
   QLineEdit* vMod[] = {ui->EditV0Mod, ui->EditV1Mod, ui->EditV2Mod};
   QLineEdit* vFas[] = {ui->EditV0Fas, ui->EditV1Fas, ui->EditV2Fas};
   QLineEdit* iMod[] = {ui->EditI0fMod, ui->EditI1fMod, ui->EditI2fMod};
   QLineEdit* iFas[] = {ui->EditI0fFas, ui->EditI1fFas, ui->EditI2fFas};
   // k runs over the zero, positive and negative sequences, each shown as magnitude and angle in
   // degrees.
   for (size_t k = 0; k < 3; ++k) {
      Mostra(vMod[k], g_fmt_tensao_v, Abs(caso.Vseq[k], kTolFasor));
      Mostra(vFas[k], g_fmt_angulo_grau, ArgGrau(caso.Vseq[k], kTolFasor));
      Mostra(iMod[k], g_fmt_corrente_a, Abs(caso.Iseq[k], kTolFasor));
      Mostra(iFas[k], g_fmt_angulo_grau, ArgGrau(caso.Iseq[k], kTolFasor));
   }
}
