// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the four document viewers have in common: a list of the documents of
// one folder under "Help", and an embedded browser that shows the chosen one
// once it has been unscrambled into a temporary web archive under "Tmp".

#include <QWidget>
#include <memory>
#include <set>
#include <string>

#include "Forms.h"

class QAction;
class QGroupBox;
class QListWidget;
class QSplitter;
class QToolBar;
class QUrl;
class TArquivosTmp;
class TFileListBox;
class VTApl;
class VTCript;
class VTInfoset;
class VTNavegador;

class TFormAjuda : public QWidget {
   Q_OBJECT

public:
   ~TFormAjuda() override;

   // The display name of a document file: no folder, no extension, "__"
   // read as ": " and "_" as a blank.
   static std::string MontaNomeModulo(const std::string& arquivo);

   void LBoxInicia(QListWidget* lista, TFileListBox* arquivos);
   void ExibeArquivo(QListWidget* lista, TFileListBox* arquivos);
   void LBoxNordaClick();
   // The browser finished a document at this location. Only a temporary file
   // that this viewer unscrambled and sent the browser to is deleted: the
   // browser may also have been led to some other local file.
   void WebBrowserDocumentComplete(const QUrl& local);
   void ActionCloseExecute();
   // "Abrir no navegador": the document shown, as one page in the desktop's
   // web browser, which a screen reader reads as a document. The page stays
   // in this process's folder under "Tmp" until the viewer closes.
   void AbreNoNavegador();
   // The page asked to go where the viewer does not follow: a web or mail
   // address goes to the desktop, anything else is refused with a message.
   void LinkRecusado(const QUrl& url);

   // The temporary web archive of the document at a position of the file
   // list, in this process's own folder under "Tmp".
   std::string NomeArquivoTmp(const std::string& arquivo, int posicao) const;

   // Why a document could not be shown.
   enum class FalhaDocumento { NaoExiste, Vazio, Grande, Danificado, NaoDecifra, SemPastaTmp };
   // The messages, naming the document by its entry and its file below the
   // base directory, and the viewer's folder below it.
   static std::string MsgDocumento(const std::string& nome, const std::string& arquivo,
                                   FalhaDocumento falha);
   static std::string MsgSemDocumentos(const std::string& pasta);
   // A link the viewer does not follow, and one that nothing on the desktop opened.
   static std::string MsgLinkRecusado(const QUrl& url);
   static std::string MsgLinkNaoAberto(const QUrl& url);
   static std::string MsgSemNavegador();

   // The page the desktop's browser is given for the document at a position
   // of the file list, in this process's own folder under "Tmp".
   std::string NomePaginaNavegador(int posicao) const;

protected:
   // How a document's temporary file is named: after its file, or after its
   // position in the file list.
   enum class NomeTmp { PorArquivo, PorPosicao };

   struct Controles {
      QToolBar* toolBar;
      QAction* actionClose;
      QSplitter* splitter;
      QListWidget* lbox;
      TFileListBox* arquivos;
      QGroupBox* gboxHelp;
      QWidget* areaBrowser;  // the browser goes inside
      int larguraBotao;
   };

   TFormAjuda(TComponent* owner, VTApl* apl, std::string pastaHelp, NomeTmp nomeTmp);

   // Binds the controls of the built layout, then fills the list and shows
   // the first document. Raises Exception when the registry holds no info set
   // or no help state (TAjuda).
   void Inicia(const Controles& controles);

   bool eventFilter(QObject* objeto, QEvent* evento) override;
   bool event(QEvent* evento) override;

private:
   static constexpr int kLarguraLista = 154;  // the list's group as designed
   void AjustaLarguraLista();
   void ListaMudou(int linha);
   std::string PastaTmp() const;
   std::string PastaPaginas() const;
   // The selected document: its entry, its file, its path and its position in
   // the file list; false when nothing is selected or its file has no name.
   struct Selecao {
      std::string nome;
      std::string arquivo;
      std::string documento;
      int posicao = -1;
   };
   static bool Selecionado(QListWidget* lista, TFileListBox* arquivos, Selecao& s);
   // Whether the document file is one the viewer restores (checked a block at
   // a time, before a byte is restored); falha says why not.
   static bool DocumentoBom(const std::string& documento, FalhaDocumento& falha);
   // Restores the document into tmp, in the folder of instancia, and checks
   // the page it gave; true when it is there to be shown, else falha says why
   // and nothing of it is left (unless a viewer waits for tmp).
   bool Restaura(const std::string& documento, const std::string& tmp, TArquivosTmp& instancia,
                 FalhaDocumento& falha);
   void AvisaFalha(const Selecao& s, FalhaDocumento falha) const;
   // Removes the restored pages that processes no longer running left in "Tmp".
   void RemovePaginasAntigas();
   // A path below the base directory ("/Help/Livro") as the student reads it.
   static std::string NomeNaBase(const std::string& caminho);

   VTApl* apl;
   VTInfoset* infoset = nullptr;
   std::unique_ptr<VTCript> cript;
   std::unique_ptr<VTNavegador> navegador;  // null when the browser library is missing
   // The process's temporary pages, which the registry's help state owns:
   // gone, with every page, once the registry is.
   std::weak_ptr<TArquivosTmp> paginas;
   const std::string pastaHelp;
   const NomeTmp nomeTmp;
   Controles c{};
   bool preenchendo = false;
   bool mousePressionado = false;
   // Temporary files this viewer sent its browser to and has not yet seen loaded.
   std::set<std::string> pendentes;
   // Pages this viewer gave the desktop's browser, kept until it closes.
   std::set<std::string> noNavegador;
   QAction* actionNavegador = nullptr;
};
