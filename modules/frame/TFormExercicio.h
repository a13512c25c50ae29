// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The exercise window of modules 1 to 3: tool bar, status bar, answer rows,
// answer check with its colours, computed column and the study-case dialogs.
// Windows that draw phasors stand on TFormExercicioFasor instead, which adds
// the phasor window and the folding of angles; this core links nothing of
// the phasor library.
//
// How a window is written: its case (the data, the draw, the formulas and
// the record) is a plain class in the module's model library (MODEL of
// qv_add_module), which includes Nucleo.h and no widget header and is tested
// without a window; the window (WINDOWS) is a TFormCaso over this frame,
// which keeps the case, draws it and saves and reads its record through it,
// so that the window adds only the screen.
//
//    // TCasoW.h, in the model library:
//    class TCasoW {
//    public:
//       static constexpr int32_t NumModulo = 1;
//       static constexpr int32_t NumSubmodulo = 5;
//       static constexpr size_t TamanhoRegistro = 56;
//       static constexpr int NumLinhas = 8;
//       int32_t seqFase = 0;  ...                // the input data: what a draw sets
//       std::array<double, NumLinhas> valorCalculado{};  // derived: one value a row
//       void IniciaExercicio();                  // a new random case, derived at once
//       void Monta();                            // derives everything; draws nothing
//       void GravaRegistro(TRegistroCaso& r) const;  // fields after offset 8
//       bool LeRegistro(const TRegistroCaso& r);     // false refuses the file, case kept
//    };
//
//    // TFormW.h, among the module's windows:
//    class TFormW : public TFormCaso<TFormExercicio, TCasoW> {
//       Q_OBJECT
//    public:
//       TFormW(TComponent* owner, VTApl* apl, const std::string& pastaEstudos,
//              TWinControl* parent);
//    protected:
//       void CalculaCaso() override;             // the computed column from the case
//       void PreencheDados() override;           // optional: the panel of given data
//       void PreencheFornecidos() override;      // optional: MarcaFornecida(row, t1, t2)
//    private:
//       std::unique_ptr<Ui::TFormW> ui;
//    };
//
//    // TFormW.cpp:
//    TFormW::TFormW(TComponent* owner, VTApl* apl, const std::string& pastaEstudos,
//                   TWinControl* parent)
//        : TFormCaso(owner, apl, pastaEstudos, parent, Config()),
//          ui(std::make_unique<Ui::TFormW>()) {
//       setObjectName(QStringLiteral("FormW"));
//       ui->setupUi(AreaCaso());             // the .ui form is a QWidget with the
//                                            // window's panels and edits
//       InsereLinhaValor(ui->EditUsuarioFPValor, ui->EditCalculoFPValor, g_fmt_fpot);
//       ...                                  // one call per row, in row order
//       DefineTiposNovoCaso({{0, "Aleatório completo ..."}, ...});  // optional
//       ConcluiMontagem();                   // places the window; rows are final
//    }
//    void TFormW::CalculaCaso() {
//       caso.Monta();
//       for (int linha = 0; linha < TCasoW::NumLinhas; ++linha)
//          DefineCalculado(linha, caso.valorCalculado[linha]);  // (row, v1[, v2])
//    }
//
// A window with a phasor diagram is a TFormCaso<TFormExercicioFasor, TCaso>,
// built with (owner, apl, pastaEstudos, parent, Config(), TJanelaFasor::Fasor),
// and writes InsereConjuntosFasores too (TFormFaseLinha). TFormCaso draws
// through the case's IniciaExercicio; a window whose case is drawn by another
// name or with the window's choices overrides SorteiaCaso (caso.Sorteia()),
// and NovoCaso(tag) answers the kinds of its drop-down ("   Gerar Novo
// Caso": the chosen item's tag, -1 without one). Twins that share one window
// with case classes of their own pass std::unique_ptr<TShared> as TCaso
// (TFormCargaEquilibrada). The module window opens it (TFormModulo).
//
// Config() states the window's numbers, caption, sub-folder, record size and
// placement, and the module's TConfigModulo (status text, file actions,
// fixed size, button width). Optional hooks: PreencheDados (a panel of given
// data above the rows), LinhaColorida (which rows get green/red; default
// every row not given), Formato (per-cell format that depends on the case;
// the cell's edits are sized for the format its row was inserted with, so
// that format is the widest the override gives),
// ConfereCelula (how a cell is judged). Rows hold one value (InsereLinhaValor,
// module 3 style) or two (a phasor: magnitude and angle; an impedance:
// resistance and reactance). Several rows may be given (MarcaFornecida on
// each); rows a window hides are judged and coloured like the others. Cells are numbered in row
// order, first value then second: editUsuario[c], editCalculo[c], valorCalculado[c]. MontaCaso runs
// CalculaCaso, PreparaTela (PreencheDados, empty edits) and PreencheFornecidos; every change of the
// case data is followed by it.

#include <QDialog>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Forms.h"
#include "RegistroCaso.h"
#include "TConfigExercicio.h"
#include "TProtocoloCaso.h"

class QAction;
class QCloseEvent;
class QKeyEvent;
class QLabel;
class QShowEvent;
class QLineEdit;
class QMenu;
class QStatusBar;
class QToolBar;
class QToolButton;
class VTApl;
class VTInfoset;

// What a value is. An angle is judged by the relative rule like any other
// value here; phasor windows fold both angles into (-180, 180] first.
enum class TTipoValor { Valor, Angulo };

class TFormExercicio : public QDialog {
   Q_OBJECT

public:
   // parent, when given, holds the window maximised inside it; otherwise the
   // window is a top-level dialog over owner.
   TFormExercicio(TComponent* owner, VTApl* apl, const std::string& pastaEstudos,
                  TWinControl* parent, const TConfigExercicio& config);
   ~TFormExercicio() override;

   // Hides the phasor window, draws a new case and sets it up; the keyboard
   // focus goes to the first editable answer (so too after "   Gerar Novo
   // Caso" and after a study case is read).
   virtual void GeraCasoInicial();
   // Derives every value, resets the screen and fills the given rows; the
   // names a screen reader reads then tell which values are given.
   virtual void MontaCaso();
   // Given-data panel, then every answer edit empty, black, the student's
   // editable and the program's read-only.
   virtual void PreparaTela();
   // Places the phasor window beside this one, refills the shared phasor-set
   // object and shows it. Nothing for windows without phasors.
   virtual void DesenhaFasores() {}
   // The window's record from / to a file, with the protocol's checks.
   virtual bool LeArquivo(const std::string& path);
   virtual bool SalvaArquivo(const std::string& path);

   // The answer rule: typed against computed, relative error (absolute when
   // the computed value is zero within 1e-5) within g_toler_pu. A non-finite
   // value is never matched.
   static bool ConfereValor(double digitado, double calculado);
   // A computed value as the program column shows it: "---" when not finite.
   static std::string TextoValor(const std::string& formato, double valor);
   static inline const std::string TextoSemValor = "---";
   // The outcome of a check as the window shows and announces it: "7
   // respostas certas, 3 erradas", "1 resposta certa, nenhuma errada".
   static std::string TextoResultado(int certas, int erradas);

   int32_t PM_GetNumModulo() const { return NumModulo; }
   int32_t PM_GetNumSubmodulo() const { return NumSubmodulo; }
   int32_t PM_GetNumLinhas() const { return numLinhas; }
   int PM_GetNumCelulas() const { return static_cast<int>(celulas_.size()); }
   double PM_GetValorCalculado(int celula) const;
   bool PM_GetAcerto(int celula) const;
   bool PM_GetLinhaFornecida(int linha) const;
   TTipoValor PM_GetTipo(int celula) const;
   // The student's and the program's edit of a cell; null outside the table
   // or where the window has none.
   QLineEdit* PM_GetEditUsuario(int celula) const;
   QLineEdit* PM_GetEditCalculo(int celula) const;
   // The row a cell belongs to; -1 outside the table.
   int PM_GetLinha(int celula) const;
   const std::string& PM_GetPastaCaso() const { return pastaCaso; }
   TProtocoloCaso& PM_GetProtocolo() { return *protocolo_; }

public slots:
   // "   Gerar Novo Caso": with a drop-down, the first checked item's tag
   // (unchecked again) goes to NovoCaso and no checked item does nothing;
   // without one, NovoCaso(-1). The phasor window is hidden first.
   virtual void ActionNovoCasoExecute();
   // "   Exibir Resultados": check, colour, computed column, phasors.
   virtual void ActionExibeCalculoExecute();
   // "   Ler de Arquivo" and "   Salvar em Arquivo".
   virtual void ActionLeCasoExecute();
   virtual void ActionSalvaCasoExecute();
   // "   Fechar": the phasor window, then this one (hidden, data kept).
   virtual void ActionCloseExecute();
   void reject() override;

protected:
   // ---- hooks --------------------------------------------------------------------
   virtual void SorteiaCaso() = 0;
   virtual void NovoCaso(int tag);
   virtual void CalculaCaso() = 0;
   virtual void PreencheDados() {}
   virtual void PreencheFornecidos() {}
   virtual bool LinhaColorida(int linha) const;
   virtual std::string Formato(int celula) const;
   // Judges one cell; phasor windows fold angles first.
   virtual bool ConfereCelula(int celula, double digitado, double calculado) const;
   // Judges and marks the answers a window holds in controls of its own
   // (DeclaraResposta), after the frame's cells and before the outcome is
   // counted from the marks.
   virtual void ConfereRespostasProprias() {}
   virtual void GravaRegistro(TRegistroCaso& registro) const = 0;
   virtual bool LeRegistro(const TRegistroCaso& registro) = 0;

   // ---- building the window (constructor of the window class) -----------------------
   // The widget that the window's .ui form is set up on.
   QWidget* AreaCaso() const { return area_; }
   // Rows in row order; each returns the row's index. Edits may be null only
   // where a window has no such control. Every edit gets centred text and is
   // sized for the widest text of its format (AjustaEditValor).
   int InsereLinha(QLineEdit* usuario1, QLineEdit* calculo1, TTipoValor tipo1,
                   const std::string& formato1, QLineEdit* usuario2, QLineEdit* calculo2,
                   TTipoValor tipo2, const std::string& formato2);
   int InsereLinhaFasor(QLineEdit* usuarioMod, QLineEdit* usuarioFas, QLineEdit* calculoMod,
                        QLineEdit* calculoFas, const std::string& formatoModulo);
   int InsereLinhaImpedancia(QLineEdit* usuarioR, QLineEdit* usuarioX, QLineEdit* calculoR,
                             QLineEdit* calculoX, const std::string& formato);
   int InsereLinhaValor(QLineEdit* usuario, QLineEdit* calculo, const std::string& formato,
                        TTipoValor tipo = TTipoValor::Valor);
   // Drop-down list of new-case kinds on "   Gerar Novo Caso" (tag, caption).
   void DefineTiposNovoCaso(const std::vector<std::pair<int, std::string>>& itens);
   // Centres the window on the screen with the class's offsets, inside the
   // available area.
   void Posiciona();
   // Last step of the window's constructor: sizes the window (fixed where the
   // module says so), names every value for assistive technology
   // (NomeiaControles), sets the Tab order to the reading order of every
   // value, given, typed and computed alike, makes every edit that shows
   // "---" select it on taking the focus (TSelecaoSemValor) and places the
   // window inside the screen's available area.
   void ConcluiMontagem();
   // A control's name, where its labels do not give it whole ("<quantity>,
   // <part> (<unit>)"); the frame adds the role. Called before
   // ConcluiMontagem.
   void DefineNomeBase(QWidget* controle, const QString& nome);
   // A control of the window's own that holds an answer (a drop-down the
   // window judges itself): named with the role "resposta", with room for
   // the mark (TMarcaResposta::Marca) beside its text. Called before
   // ConcluiMontagem.
   void DeclaraResposta(QWidget* controle);
   // On a short screen (a laptop at 150 %) the rows of the case area draw
   // closer, step by step, until a window of the given height (its client
   // area) fits the screen's free area with its frame; where it fits, the
   // designed spacings stand. Answers whether the window now fits. A window
   // whose rows change calls it again after they do.
   bool CompactaSeNaoCabe(const std::function<int()>& altura);

   // ---- case set-up -----------------------------------------------------------------------
   int Celula(int linha, int k) const;  // cell of value k (0 or 1) of a row; -1 if none
   void DefineCalculado(int linha, double valor1, double valor2 = 0.0);
   // The row's given texts into both columns; the student's edits read-only.
   // A row outside the table fills nothing.
   void MarcaFornecida(int linha, const std::string& texto1, const std::string& texto2 = "");
   // The phasor window's part of the life cycle; nothing without one.
   virtual void EscondeFasores() {}
   virtual void FechaFasores() {}

   void closeEvent(QCloseEvent* event) override;
   // Esc does not close an exercise window: only "   Fechar" and the close
   // box do, so an accidental key press loses no typed answer.
   void keyPressEvent(QKeyEvent* event) override;
   // Once mapped, the window's real frame is known: keep it on the screen.
   void showEvent(QShowEvent* event) override;

   // ---- the frame's fields ----------------------------------------------------------------
   VTApl* objApl = nullptr;
   VTInfoset* infoset = nullptr;
   int32_t NumModulo = 0;
   int32_t NumSubmodulo = 0;
   int32_t grandezaFornecida = 0;
   int32_t numLinhas = 0;
   int32_t seqFase = 0;
   std::string pastaCaso;
   std::vector<QLineEdit*> editCalculo;
   std::vector<QLineEdit*> editUsuario;
   std::vector<double> valorCalculado;
   std::vector<double> valorUsuario;
   std::vector<bool> acerto;

   // ---- controls ----------------------------------------------------------------------------
   QToolBar* ToolBar1 = nullptr;
   QToolButton* ToolButton1 = nullptr;  // "   Fechar"
   QToolButton* ToolButton3 = nullptr;  // "   Gerar Novo Caso"
   QToolButton* ToolButton4 = nullptr;  // "   Ler de Arquivo"
   QToolButton* ToolButton5 = nullptr;  // "   Salvar em Arquivo" (or the window's caption)
   QToolButton* ToolButton2 = nullptr;  // "   Exibir Resultados"
   QAction* ActionClose = nullptr;
   QAction* ActionNovoCaso = nullptr;
   QAction* ActionExibeCalculo = nullptr;
   QAction* ActionLeCaso = nullptr;     // named by the module ("ActionLerDeArquivo")
   QAction* ActionSalvaCaso = nullptr;  // named by the module ("ActionSalvarEmArquivo")
   QMenu* PopupMenu = nullptr;  // null without drop-down; its items are exclusive radio items
   QStatusBar* StatusBar = nullptr;
   // The outcome of the last check, at the status bar's end; empty while the
   // case has not been checked.
   QLabel* LabelResultado = nullptr;

private:
   struct TCelula {
      int linha;
      TTipoValor tipo;
      std::string formato;
      QString parte;  // the part its row's kind names ("módulo"), where headers do not
   };
   void InsereCelula(int linha, QLineEdit* usuario, QLineEdit* calculo, TTipoValor tipo,
                     const std::string& formato, const QString& parte = {});
   // Every edit in the Tab walk, read-only or not; names follow the given rows.
   void AjustaFoco();
   // The accessible name of every value of the case area: "<quantity>,
   // <part> (<unit>), <role>", from its row label and column headers
   // (TLeituraArea), unique in the window. Run once the rows are final.
   void NomeiaControles();
   // The role of each value for the current case: "resposta" for an answer,
   // "valor fornecido" for a given row or a given datum, "valor calculado"
   // for the program's column. A label alone beside a control is its buddy
   // where it says the control's whole name (a drop-down's label).
   void AtualizaNomes();
   QString Papel(QWidget* controle) const;
   // The keyboard focus into the first editable, shown answer edit in
   // reading order.
   void FocaPrimeiraResposta();
   // The student's answers on screen: the edits of rows not given and the
   // window's own answer controls, those shown only.
   std::vector<QWidget*> Respostas() const;
   // Whether anything the student typed or a mark would be lost by a new
   // set-up of the case.
   bool HaRespostas() const;
   // Counts the marks of the answers into the outcome line and announces it.
   void MostraResultado();
   // The outcome line wide enough for every count the window can give,
   // beside the status text.
   void ReservaResultado();

   QWidget* area_ = nullptr;
   bool posiciona_ = true;
   int deslocTopo_ = 0;
   int deslocEsquerda_ = 0;
   bool tamanhoFixo_ = false;
   bool editsJustos_ = false;
   std::vector<TCelula> celulas_;
   std::vector<int> primeiraCelula_;  // per row
   std::vector<bool> fornecida_;      // per row
   std::unique_ptr<TProtocoloCaso> protocolo_;
   std::map<QWidget*, QString> nomeBase_;      // quantity, part and unit of each value
   std::map<QWidget*, QLabel*> rotuloAoLado_;  // the label beside a control, that one alone
   std::vector<QWidget*> respostasProprias_;
   std::vector<QWidget*> ordemLeitura_;  // the case area's controls, as Tab walks them
   // What a drop-down's change did to the case, said with the choice:
   // "respostas apagadas" where it set the case up again over answers.
   std::string efeitoDaEscolha_;
};
