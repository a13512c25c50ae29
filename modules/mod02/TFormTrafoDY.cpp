// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormTrafoDY.h"

#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <array>

#include "Funcao.h"
#include "Globais.h"
#include "Mod02Config.h"
#include "ui_TFormTrafoDY.h"

namespace {

TConfigExercicio Config() {
   TConfigExercicio c = ConfigExercicioMod02();
   c.numModulo = TCasoTrafoDY::NumModulo;
   c.numSubmodulo = TCasoTrafoDY::NumSubmodulo;
   c.titulo = "Transformador DY";
   c.subPasta = "/DY";
   c.tamanhoRegistro = TCasoTrafoDY::TamanhoRegistro;
   // Centred by the desktop.
   c.posiciona = false;
   return c;
}

struct TTextosCarga {
   const char* titulo;
   const char* linha0;
   const char* ligCarga1;
};

constexpr std::array<TTextosCarga, 3> kTextos = {{
    {"Transformador DY - Fase-terra", "IA (kA)", "A-terra"},
    {"Transformador DY - Dupla fase", "IB (kA)", "BC"},
    {"Transformador DY - Dupla fase-terra", "IB (kA)", "BN' e CN'"},
}};

void Mostra(QLineEdit* edit, const std::string& formato, double valor) {
   edit->setText(QString::fromStdString(TFormExercicio::TextoValor(formato, valor)));
}

void DefineVisivel(std::initializer_list<QWidget*> widgets, bool visivel) {
   for (QWidget* w : widgets)
      w->setVisible(visivel);
}

}  // namespace

TFormTrafoDY::TFormTrafoDY(TComponent* owner, VTApl* apl, const std::string& pastaEstudos)
    : TFormCaso(owner, apl, pastaEstudos, nullptr, Config(), TJanelaFasor::Fasor),
      ui(std::make_unique<Ui::TFormTrafoDY>()) {
   setObjectName(QStringLiteral("FormTrafoDY"));
   ui->setupUi(AreaCaso());
   struct TLinha {
      QLineEdit *usuarioMod, *usuarioFas, *calculoMod, *calculoFas;
      const std::string& formato;
   };
   const std::string& kA = g_fmt_corrente_ka;
   const std::string& pu = g_fmt_tensao_pu_5_casas;
   const TLinha linhas[] = {
       {ui->EditUsuarioIxMod, ui->EditUsuarioIxFas, ui->EditCalculoIxMod, ui->EditCalculoIxFas, kA},
       {ui->EditUsuarioIyMod, ui->EditUsuarioIyFas, ui->EditCalculoIyMod, ui->EditCalculoIyFas, kA},
       {ui->EditUsuarioIzMod, ui->EditUsuarioIzFas, ui->EditCalculoIzMod, ui->EditCalculoIzFas, kA},
       {ui->EditUsuarioVanMod, ui->EditUsuarioVanFas, ui->EditCalculoVanMod, ui->EditCalculoVanFas,
        pu},
       {ui->EditUsuarioVbnMod, ui->EditUsuarioVbnFas, ui->EditCalculoVbnMod, ui->EditCalculoVbnFas,
        pu},
       {ui->EditUsuarioVcnMod, ui->EditUsuarioVcnFas, ui->EditCalculoVcnMod, ui->EditCalculoVcnFas,
        pu},
       {ui->EditUsuarioIabMod, ui->EditUsuarioIabFas, ui->EditCalculoIabMod, ui->EditCalculoIabFas,
        kA},
       {ui->EditUsuarioIbcMod, ui->EditUsuarioIbcFas, ui->EditCalculoIbcMod, ui->EditCalculoIbcFas,
        kA},
       {ui->EditUsuarioIcaMod, ui->EditUsuarioIcaFas, ui->EditCalculoIcaMod, ui->EditCalculoIcaFas,
        kA},
       {ui->EditUsuarioIaMod, ui->EditUsuarioIaFas, ui->EditCalculoIaMod, ui->EditCalculoIaFas, kA},
       {ui->EditUsuarioIbMod, ui->EditUsuarioIbFas, ui->EditCalculoIbMod, ui->EditCalculoIbFas, kA},
       {ui->EditUsuarioIcMod, ui->EditUsuarioIcFas, ui->EditCalculoIcMod, ui->EditCalculoIcFas, kA},
   };
   for (const TLinha& l : linhas) {
      InsereLinhaFasor(l.usuarioMod, l.usuarioFas, l.calculoMod, l.calculoFas, l.formato);
      // A drawn case on a 0.22 kV secondary reaches a thousand kA, one digit
      // more than the format's own width: the case reader accepts as much.
      if (&l.formato == &kA)
         for (QLineEdit* e : {l.usuarioMod, l.calculoMod})
            AjustaEditTexto(e, "8888.88888");
   }
   ui->EditLigTrafo->setText(QStringLiteral("triângulo - estrela solidamente aterrada"));
   // The data panel, sized for what PreencheDados shows.
   AjustaEditTexto(ui->EditLigTrafo, "triângulo - estrela solidamente aterrada");
   for (QLineEdit* e : {ui->EditLigCarga1, ui->EditLigCarga2})
      AjustaEditTexto(e, "BN' e CN'");
   AjustaEditValor(ui->EditSnom, g_fmt_snom_mva);
   for (QLineEdit* e : {ui->EditVnomp, ui->EditVnoms})
      AjustaEditValor(e, g_fmt_tensao_kv);
   for (QLineEdit* e : {ui->EditR1, ui->EditX1, ui->EditR0, ui->EditX0})
      AjustaEditValor(e, g_fmt_imped_pu);
   AjustaEditValor(ui->EditVabMod, g_fmt_tensao_pu_5_casas);
   AjustaEditValor(ui->EditVabFas, g_fmt_angulo_grau);
   // A drawn load reaches 600 ohm, wider than the format's own width.
   for (QLineEdit* e :
        {ui->EditResistCarga1, ui->EditReatCarga1, ui->EditResistCarga2, ui->EditReatCarga2}) {
      AjustaEditValor(e, g_fmt_imped_ohm);
      AjustaEditTexto(e, "-888.88888");
   }
   // The two result panels stand one above the other: their columns line up.
   IgualaColunas({ui->GradePanelSecundario, ui->GradePanelPrimario});
   ConcluiMontagem();
}

TFormTrafoDY::~TFormTrafoDY() = default;

void TFormTrafoDY::GeraCasoInicial(int tipoCarga) {
   if (TCasoTrafoDY::CargaValida(tipoCarga))
      caso.tipoCarga = tipoCarga;
   TFormExercicioFasor::GeraCasoInicial();
}

void TFormTrafoDY::CalculaCaso() {
   // Drawn cases and accepted records always solve; a case without a
   // solution leaves the rows at the frame's zeros.
   if (!caso.CalculaRede())
      return;
   for (int linha = 0; linha < TCasoTrafoDY::numLinhas; ++linha) {
      DefineCalculado(linha, caso.modulo[static_cast<size_t>(linha)],
                      caso.angulo[static_cast<size_t>(linha)]);
   }
}

void TFormTrafoDY::AcertaTela() {
   if (!TCasoTrafoDY::CargaValida(caso.tipoCarga))
      return;
   const TTextosCarga& t = kTextos[static_cast<size_t>(caso.tipoCarga)];
   setWindowTitle(QString::fromUtf8(t.titulo));
   ui->LabelIx->setText(QString::fromUtf8(t.linha0));
   ui->LabelIy->setText(QStringLiteral("IC (kA)"));
   ui->LabelIz->setText(QStringLiteral("IN (kA)"));
   ui->EditLigCarga1->setText(QString::fromUtf8(t.ligCarga1));
   DefineVisivel({ui->LabelIy, ui->EditUsuarioIyMod, ui->EditUsuarioIyFas, ui->EditCalculoIyMod,
                  ui->EditCalculoIyFas},
                 caso.LinhaVisivel(1));
   DefineVisivel({ui->LabelIz, ui->EditUsuarioIzMod, ui->EditUsuarioIzFas, ui->EditCalculoIzMod,
                  ui->EditCalculoIzFas},
                 caso.LinhaVisivel(2));
   const bool segunda = caso.tipoCarga == TCasoTrafoDY::DuplaFaseTerra;
   ui->EditLigCarga2->setText(segunda ? QStringLiteral("N'-terra") : QString());
   DefineVisivel({ui->LabelLigCarga2, ui->EditLigCarga2, ui->LabelResistCarga2,
                  ui->EditResistCarga2, ui->LabelReatCarga2, ui->EditReatCarga2},
                 segunda);
   // The rows a kind hides give up their place: the window takes the height
   // of the rows it shows, so no empty band is left where they were.
   // Qt would learn of the hidden rows only from posted layout requests: the
   // panels and the case area give up their cached sizes now.
   for (QWidget* w : {static_cast<QWidget*>(ui->PanelDados),
                      static_cast<QWidget*>(ui->PanelSecundario), AreaCaso()})
      w->updateGeometry();
   layout()->activate();
   // The double line-to-ground load's extra row makes the tallest window: on
   // a short screen the rows draw closer so that each kind's frame fits.
   CompactaSeNaoCabe([this] { return sizeHint().height(); });
   setFixedSize(width(), sizeHint().height());
}

void TFormTrafoDY::PreencheDados() {
   AcertaTela();
   Mostra(ui->EditSnom, g_fmt_snom_mva, caso.Snom);
   Mostra(ui->EditVnomp, g_fmt_tensao_kv, caso.Vnomp);
   Mostra(ui->EditVnoms, g_fmt_tensao_kv, caso.Vnoms);
   Mostra(ui->EditR1, g_fmt_imped_pu, caso.z1.real());
   Mostra(ui->EditX1, g_fmt_imped_pu, caso.z1.imag());
   Mostra(ui->EditR0, g_fmt_imped_pu, caso.z0.real());
   Mostra(ui->EditX0, g_fmt_imped_pu, caso.z0.imag());
   Mostra(ui->EditVabMod, g_fmt_tensao_pu_5_casas, caso.modVab);
   // A drawn case has VAB at 0 degrees; a study-case file may hold another
   // angle, which the solution uses, so the panel shows it.
   if (caso.angVab == 0.0)
      ui->EditVabFas->setText(QStringLiteral("0"));
   else
      Mostra(ui->EditVabFas, g_fmt_angulo_grau, caso.angVab);
   Mostra(ui->EditResistCarga1, g_fmt_imped_ohm, caso.Zcarga1.real());
   Mostra(ui->EditReatCarga1, g_fmt_imped_ohm, caso.Zcarga1.imag());
   Mostra(ui->EditResistCarga2, g_fmt_imped_ohm, caso.Zcarga2.real());
   Mostra(ui->EditReatCarga2, g_fmt_imped_ohm, caso.Zcarga2.imag());
}

void TFormTrafoDY::InsereConjuntosFasores() {
   // Both primary current sets on one scale; the load currents are not drawn.
   double escala = 0.0;
   for (int linha = 6; linha < TCasoTrafoDY::numLinhas; ++linha)
      escala = std::max(escala, PM_GetValorCalculado(Celula(linha, 0)));
   InsereConjuntoLinhas(GrupoTensoesFase, "Tensões de fase no secundário", "pu", 3, 1.0);
   InsereConjuntoLinhas(GrupoCorrentesFase, "Correntes de fase no primário", "kA", 6, escala);
   InsereConjuntoLinhas(GrupoCorrentesLinha, "Correntes de linha no primário", "kA", 9, escala);
}
