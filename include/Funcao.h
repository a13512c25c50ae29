// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The function library of the screen: messages and questions, file dialogs,
// the edits that show values. The numbers, draws, angles and transforms that
// need no screen are in Nucleo.h, which this header brings with it.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Forms.h"
#include "Nucleo.h"
#include "qv_funcao_export.h"

class QComboBox;
class QDialog;
class QFileDialog;
class QGridLayout;
class QLineEdit;
class QStyleOptionFrame;

// ---- start-up -------------------------------------------------------------------------
// Once, after the application object is made and before any window: the fonts
// that stand in for the designed ones, and Qt's own texts (file dialogs, their
// questions, the edits' context menus) in Portuguese (Brazil). False when the
// translation could not be loaded; the program then goes on in Qt's English.
QV_FUNCAO_EXPORT bool PreparaAplicacao();

// ---- messages and questions -------------------------------------------------
QV_FUNCAO_EXPORT void Aviso(const std::string& texto);
// The answers of Confirma, with the values the system has always given them.
enum TRespostaConfirma : int {
   RespostaCancelar = 2,
   RespostaSim = 6,
   RespostaNao = 7,
};
// The same answers as plain ints, under the names their callers use.
inline constexpr int IDYES = RespostaSim;
inline constexpr int IDNO = RespostaNao;
inline constexpr int IDCANCEL = RespostaCancelar;

// Yes, No or Cancel: answers RespostaSim, RespostaNao or RespostaCancelar.
QV_FUNCAO_EXPORT int Confirma(const std::string& afirmacao, const std::string& pergunta,
                              int tipo = -1);

// ---- file dialogs ---------------------------------------------------------------
struct DialogoArquivo {
   TForm* janela = nullptr;
   std::string pastaInicial;
   // Name and pattern pairs between bars: "Texto (*.dat)|*.dat|Todos (*.*)|*.*".
   std::string filtro;
   std::string extensaoPadrao;  // ".dat": added to a chosen name without extension (save only)
   // The dialog's title; empty gives "Abrir caso de estudo" or "Salvar caso de estudo".
   std::string titulo;
   // Folders the side panel of Qt's own dialog offers first (the window's
   // study folder), before the documents and the home folders.
   std::vector<std::string> lugares;
};
// The chosen file's full path, or "" when the user cancelled.
QV_FUNCAO_EXPORT std::string DialogoAbrir(const DialogoArquivo& dialogo);
QV_FUNCAO_EXPORT std::string DialogoSalvar(const DialogoArquivo& dialogo);
// The dialog that DialogoAbrir (salvar false) or DialogoSalvar shows, not yet shown.
// It is the desktop's own where the platform offers one (DialogoArquivoNativo),
// else Qt's own, in the program's translation.
QV_FUNCAO_EXPORT std::unique_ptr<QFileDialog> CriaDialogoArquivo(const DialogoArquivo& dialogo,
                                                                 bool salvar);
// Whether the platform offers a file dialog of the desktop's own (the gtk3 or
// KDE platform theme, the desktop portal). Asked once, the first time: every
// file dialog of a run is of the same kind.
QV_FUNCAO_EXPORT bool DialogoArquivoNativo();

// ---- edits that show values -------------------------------------------------------
// The widest text a printf format ("%12.6f", "%7.2f", "%11.4e", "%g", "%d")
// gives for a value, sign included: "%12.6f" gives "-8888.888888".
QV_FUNCAO_EXPORT std::string TextoMaisLargo(const std::string& formato);
// Makes the edit wide enough, at its own font, for the widest text of the
// format, and keeps a longer text readable: after every change made while the
// student is not typing in it, and when the student leaves it, the edit shows
// the text's start; hovering it shows the whole text (not as its tool tip,
// which a screen reader would read as a description after the value). The
// widest text is kept in the edit's property "textoMaisLargo" (and the format
// in "formatoValor"), so that a check can walk a window's edits. Calling
// again only widens.
QV_FUNCAO_EXPORT void AjustaEditValor(QLineEdit* edit, const std::string& formato);
// The same for an edit whose texts are no printf number (a phase letter, a
// connection's name): sized for the widest text it shows.
QV_FUNCAO_EXPORT void AjustaEditTexto(QLineEdit* edit, const std::string& textoMaisLargo);
// The style's description of the edit's frame as the edit paints it (its
// sunken frame of the style's width): what the sizing, the marks inside an
// edit and the checks of visible widths all measure by.
QV_FUNCAO_EXPORT QStyleOptionFrame OpcaoMolduraEdit(const QLineEdit* edit);
// The edits of one column of the grids (each edit in one cell) take the width
// of the widest of them, and each column is at least as wide as its widest
// cell in any of the grids: grids that stand one above the other line up.
// Called once the edits are sized, before the window is laid out.
QV_FUNCAO_EXPORT void IgualaColunas(const std::vector<QGridLayout*>& grades);

// Seams: tests replace the message boxes and file dialogs so that nothing
// blocks. Each call returns the handler it replaced; an empty handler
// restores the real dialog.
using AvisoFn = std::function<void(const std::string& texto)>;
using ConfirmaFn =
    std::function<int(const std::string& afirmacao, const std::string& pergunta, int tipo)>;
using DialogoFn = std::function<std::string(const DialogoArquivo& dialogo)>;
QV_FUNCAO_EXPORT AvisoFn DefineAviso(AvisoFn fn);
QV_FUNCAO_EXPORT ConfirmaFn DefineConfirma(ConfirmaFn fn);
QV_FUNCAO_EXPORT DialogoFn DefineDialogoAbrir(DialogoFn fn);
QV_FUNCAO_EXPORT DialogoFn DefineDialogoSalvar(DialogoFn fn);

// Says a short text to the screen reader once, without moving the focus: the
// outcome of a check, that the results are ready and where. origem is the
// control that shows the same text on screen, or the window when none does;
// nothing is said when it has no window. Tests replace the voice
// (DefineAnuncio) and read what would have been said.
QV_FUNCAO_EXPORT void AnunciaAoLeitor(QWidget* origem, const std::string& texto);
using AnuncioFn = std::function<void(QWidget* origem, const std::string& texto)>;
QV_FUNCAO_EXPORT AnuncioFn DefineAnuncio(AnuncioFn fn);

// A drop-down list the student chooses from, as the screen reader follows
// it. Its name and its current item reach the screen reader through the
// interface PreparaAplicacao installs for every list that is not typed in
// ("Sequência de Fases, caixa de combinação, DIRETA"). A choice made with the
// list closed (the arrows, a letter, the wheel), which the screen reader does
// not speak, is announced by its item ("INVERSA"); one made in the open list
// the screen reader reads as the focus comes back. efeito, when given, is
// asked after every choice of the student's, once the list's own handlers
// have run, and said with it: what the choice did ("respostas apagadas").
// Once a list; nothing for a list that is typed in.
QV_FUNCAO_EXPORT void SegueEscolhas(QComboBox* lista, std::function<std::string()> efeito = {});

// Shows the window modally until it closes, modal to the main window only (a
// help viewer stays usable), hanging from its nearest shown owner; returns
// exec()'s result. The owner is dono, for a window that has no Qt parent (an
// exercise, which its module window holds by a std::unique_ptr), else its
// parent.
QV_FUNCAO_EXPORT int ExecutaModal(QDialog& janela, QWidget* dono = nullptr);

// A question whose buttons say what each answer does ("Recarregar", "Gravar
// por cima", "Cancelar"): answers the index of the button chosen. The last
// button is the one that changes nothing: closing the box or Escape answers
// it, and it is the default. Tests replace the box (DefineEscolha), as the
// other seams.
QV_FUNCAO_EXPORT int Escolha(const std::string& texto, const std::vector<std::string>& botoes);
using EscolhaFn =
    std::function<int(const std::string& texto, const std::vector<std::string>& botoes)>;
QV_FUNCAO_EXPORT EscolhaFn DefineEscolha(EscolhaFn fn);
