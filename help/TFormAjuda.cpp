// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormAjuda.h"

#include <QAction>
#include <QEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeySequence>
#include <QListWidget>
#include <QSplitter>
#include <QStyle>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <regex>
#include <set>
#include <system_error>

#include "ArquivoSeguro.h"
#include "Cript.h"
#include "Funcao.h"
#include "Rtl.h"
#include "TAjuda.h"
#include "TDocumentoAjuda.h"
#include "TFileListBox.h"
#include "TLinkExterno.h"
#include "TPaginaNavegador.h"
#include "TPoliticaLinks.h"
#include "TPosicaoJanela.h"
#include "Teclado.h"
#include "VTApl.h"
#include "VTInfoset.h"

namespace {

const char* const kApresentacao = "Apresentação";

void Substitui(std::string& texto, const std::string& de, const std::string& para) {
   for (size_t p = texto.find(de); p != std::string::npos; p = texto.find(de, p + para.size())) {
      texto.replace(p, de.size(), para);
   }
}

// The key under which a temporary file is waited for: the path as the
// browser reports it back for a local file.
std::string ChaveLocal(const std::string& path) {
   return QUrl::fromLocalFile(QString::fromStdString(path)).toLocalFile().toStdString();
}

// An address as the student reads it in a message; a long one (a link may
// hold a whole page) is cut.
std::string Endereco(const QUrl& url) {
   constexpr int kMaximo = 120;
   QString texto = url.toDisplayString();
   if (texto.size() > kMaximo)
      texto = texto.left(kMaximo - 1) + QChar(0x2026);
   return texto.toStdString();
}

// The file names of every set's documents, the folders directly under "Help".
std::set<std::string> NomesDocumentos(const std::string& pastaAjuda) {
   namespace fs = std::filesystem;
   std::set<std::string> nomes;
   std::error_code ec;
   for (fs::directory_iterator conjunto(pastaAjuda, ec), fim; !ec && conjunto != fim;
        conjunto.increment(ec)) {
      if (!conjunto->is_directory(ec))
         continue;
      std::error_code ec2;
      for (fs::directory_iterator f(conjunto->path(), ec2); !ec2 && f != fim; f.increment(ec2))
         nomes.insert(f->path().filename().string());
   }
   return nomes;
}

}  // namespace

TFormAjuda::TFormAjuda(TComponent* owner, VTApl* apl_, std::string pasta, NomeTmp nome)
    : QWidget(owner, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      apl(apl_),
      pastaHelp(std::move(pasta)),
      nomeTmp(nome) {
   // A viewer is shown without blocking and nobody keeps it: it frees itself.
   setAttribute(Qt::WA_DeleteOnClose);
   // Cut loose from the main window (below), a viewer would otherwise count as
   // a main window of its own: closing the program's window would leave the
   // process running for as long as a viewer stayed open.
   setAttribute(Qt::WA_QuitOnClose, false);
}

bool TFormAjuda::event(QEvent* evento) {
   // The viewer's window hangs from no other one, so that an exercise, modal
   // to the main window and to every window under it, leaves the viewer
   // usable. The window is made again when the browser needs another kind of
   // surface: it is cut loose whenever it is made or shown.
   if (evento->type() == QEvent::Show || evento->type() == QEvent::WinIdChange) {
      if (QWindow* janela = windowHandle()) {
         janela->setTransientParent(nullptr);
      }
   }
   return QWidget::event(evento);
}

TFormAjuda::~TFormAjuda() {
   // The browser goes with the child widgets, after this object has stopped
   // being a viewer: it must not report to it any more.
   navegador.reset();
   // A page its browser had not finished, and a page it gave the desktop's
   // browser, go with the viewer, unless another viewer still holds them.
   // Once the pages' owner has gone, so has their folder.
   const std::shared_ptr<TArquivosTmp> tmp = paginas.lock();
   for (const std::set<std::string>* lista : {&pendentes, &noNavegador}) {
      for (const std::string& path : *lista) {
         if (tmp && tmp->Libera(path)) {
            std::error_code ec;
            std::filesystem::remove(path, ec);
         }
      }
   }
}

void TFormAjuda::Inicia(const Controles& controles) {
   c = controles;
   setFixedSize(size());
   // Centred on a small main window, a wide viewer would start off the screen.
   if (parentWidget())
      TPosicaoJanela::CentraNaPrincipal(this);
   if (QWidget* botao = c.toolBar->widgetForAction(c.actionClose)) {
      botao->setObjectName("ButClose");
      botao->setMinimumWidth(c.larguraBotao);
   }
   // A screen reader reads a page in the desktop's browser as a document
   // (its headings, its tables, line by line), which it does not do inside
   // the viewer: the button hands it the page shown.
   actionNavegador = c.toolBar->addAction(QStringLiteral("Abrir no navegador"));
   actionNavegador->setObjectName("ActionNavegador");
   actionNavegador->setIconText(QStringLiteral("Abrir no &navegador"));
   actionNavegador->setToolTip(
       DicaComAtalho(QStringLiteral("Abrir a página no navegador da área de trabalho"),
                     QKeySequence(Qt::ALT | Qt::Key_N)));
   if (QWidget* botao = c.toolBar->widgetForAction(actionNavegador))
      botao->setObjectName("ButNavegador");
   connect(actionNavegador, &QAction::triggered, this, &TFormAjuda::AbreNoNavegador);
   BotoesPeloTeclado(c.toolBar);
   c.arquivos->hide();
   c.gboxHelp->hide();
   c.splitter->setStretchFactor(1, 1);

   connect(c.actionClose, &QAction::triggered, this, &TFormAjuda::ActionCloseExecute);
   // Esc closes the viewer, wherever in it the focus is.
   c.actionClose->setShortcut(QKeySequence(Qt::Key_Escape));
   c.actionClose->setShortcutContext(Qt::WindowShortcut);
   connect(c.lbox, &QListWidget::itemClicked, this, &TFormAjuda::LBoxNordaClick);
   connect(c.lbox, &QListWidget::currentRowChanged, this, &TFormAjuda::ListaMudou);
   c.lbox->viewport()->installEventFilter(this);
   auto* ajuda = BuscaObjeto<TAjuda>(apl);
   if (!ajuda)
      throw Exception("TFormAjuda: o registro não tem o estado da ajuda");
   paginas = ajuda->Paginas();
   // The browser engine is loaded with the first viewer, not with the program.
   navegador = ajuda->Navegador().Novo(c.areaBrowser);
   if (navegador) {
      auto* layout = new QVBoxLayout(c.areaBrowser);
      layout->setContentsMargins(0, 0, 0, 0);
      layout->addWidget(navegador->Widget());
      navegador->DefineAoConcluir([this](const QUrl& local) { WebBrowserDocumentComplete(local); });
      navegador->DefineAoRecusarLink([this](const QUrl& url) { LinkRecusado(url); });
   }

   infoset = BuscaObjeto<VTInfoset>(apl);
   if (!infoset)
      throw Exception("TFormAjuda: o registro não tem o conjunto de informações");
   cript.reset(DLL_NewObjCript(apl));

   RemovePaginasAntigas();
   const std::string pasta = infoset->GetDirBase() + pastaHelp;
   if (DirectoryExists(pasta)) {
      c.arquivos->SetDirectory(pasta);
      LBoxInicia(c.lbox, c.arquivos);
   }
   AjustaLarguraLista();
   actionNavegador->setEnabled(c.lbox->currentRow() >= 0);
   if (c.lbox->currentRow() >= 0) {
      ExibeArquivo(c.lbox, c.arquivos);
   } else {
      Aviso(MsgSemDocumentos(NomeNaBase(pastaHelp)));
   }
}

// Pages of processes that are gone (a crash) lie in their folders under
// "Tmp"; an older version left its pages directly in "Tmp", named as
// NomeArquivoTmp names them: after a document of any set, or after a
// position in the manual's list.
void TFormAjuda::RemovePaginasAntigas() {
   const std::shared_ptr<TArquivosTmp> tmp = paginas.lock();
   if (!tmp)
      return;
   tmp->RemoveInstanciasEncerradas(PastaTmp());
   const std::string base = infoset->GetDirBase();
   std::set<std::string> documentos;
   bool lidos = false;
   tmp->RemoveAntigos(PastaTmp(), [&](const std::string& nome) {
      static const std::regex porPosicao("ArqTmp[0-9]{2,}\\.mht");
      if (std::regex_match(nome, porPosicao))
         return true;
      const std::string ext = ".mht";
      if (nome.size() <= ext.size() || nome.compare(nome.size() - ext.size(), ext.size(), ext))
         return false;
      if (!lidos) {
         documentos = NomesDocumentos(base + "/Help");
         lidos = true;
      }
      return documentos.count(nome.substr(0, nome.size() - ext.size())) > 0;
   });
}

std::string TFormAjuda::NomeNaBase(const std::string& caminho) {
   return !caminho.empty() && caminho[0] == '/' ? caminho.substr(1) : caminho;
}

std::string TFormAjuda::MsgSemDocumentos(const std::string& pasta) {
   return "Nenhum documento da ajuda foi encontrado na pasta \"" + pasta + "\".";
}

std::string TFormAjuda::MsgDocumento(const std::string& nome, const std::string& arquivo,
                                     FalhaDocumento falha) {
   std::string motivo = "o arquivo está danificado";
   if (falha == FalhaDocumento::NaoExiste)
      motivo = "o arquivo não existe";
   else if (falha == FalhaDocumento::Vazio)
      motivo = "o arquivo está vazio";
   else if (falha == FalhaDocumento::Grande)
      motivo = "o arquivo é grande demais (a ajuda abre documentos de até " +
               std::to_string(TDocumentoAjuda::kTamanhoMaximo >> 20) + " MiB)";
   else if (falha == FalhaDocumento::NaoDecifra)
      motivo = "o arquivo não pôde ser decifrado: foi cifrado com outra chave ou está corrompido";
   else if (falha == FalhaDocumento::SemPastaTmp)
      motivo = "não foi possível gravar a página na pasta \"Tmp\"";
   return "Não foi possível abrir o documento \"" + nome + "\" da ajuda (" + arquivo +
          "): " + motivo + ".";
}

std::string TFormAjuda::MsgLinkRecusado(const QUrl& url) {
   return "O endereço \"" + Endereco(url) +
          "\" leva para fora do documento e não é aberto pela ajuda.";
}

std::string TFormAjuda::MsgSemNavegador() {
   return "Não foi possível abrir a página no navegador: nenhum navegador da área de trabalho "
          "pôde ser iniciado.";
}

std::string TFormAjuda::MsgLinkNaoAberto(const QUrl& url) {
   return "Não foi possível abrir o endereço \"" + Endereco(url) +
          "\": nenhum programa da área de trabalho o abriu.";
}

// The list is as wide as its longest name, so that no name is cut; a name
// still too long for a third of the window is elided, whole in its tooltip.
void TFormAjuda::AjustaLarguraLista() {
   int largura = kLarguraLista;
   if (!c.lbox->isHidden()) {
      const QFontMetrics fm(c.lbox->font());
      int texto = 0;
      for (int i = 0; i < c.lbox->count(); ++i)
         texto = std::max(texto, fm.horizontalAdvance(c.lbox->item(i)->text()));
      // Item padding, the list's frame and a vertical scroll bar, should one show.
      const int lista = texto + 12 + 2 * c.lbox->frameWidth() +
                        c.lbox->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
      c.lbox->setMinimumWidth(std::min(lista, width() / 3));
      c.lbox->setTextElideMode(Qt::ElideRight);
      const QMargins m = c.lbox->parentWidget()->layout()
                             ? c.lbox->parentWidget()->layout()->contentsMargins()
                             : QMargins();
      largura = std::max(largura, c.lbox->minimumWidth() + m.left() + m.right() + 8);
   }
   c.splitter->setSizes({largura, width() - largura});
}

std::string TFormAjuda::MontaNomeModulo(const std::string& arquivo) {
   std::string nome = ExtractFileName(arquivo);
   const size_t ponto = nome.find_last_of('.');
   if (ponto != std::string::npos)
      nome.erase(ponto);
   Substitui(nome, "__", ": ");
   Substitui(nome, "_", " ");
   return nome;
}

void TFormAjuda::LBoxInicia(QListWidget* lista, TFileListBox* arquivos) {
   preenchendo = true;
   lista->clear();
   lista->setSortingEnabled(false);
   for (int i = 0; i < arquivos->Count(); ++i) {
      const std::string nome = MontaNomeModulo(arquivos->FileName(i));
      auto* item = new QListWidgetItem(QString::fromStdString(nome));
      item->setToolTip(item->text());
      item->setData(Qt::UserRole,
                    QVariant::fromValue(reinterpret_cast<quintptr>(IntToObjectPointer(i))));
      if (nome.find(kApresentacao) != std::string::npos) {
         lista->insertItem(0, item);
      } else {
         lista->addItem(item);
      }
   }
   lista->setCurrentRow(0);
   preenchendo = false;
}

std::string TFormAjuda::PastaTmp() const {
   return infoset->GetDirBase() + "/Tmp";
}

std::string TFormAjuda::PastaPaginas() const {
   const std::shared_ptr<TArquivosTmp> tmp = paginas.lock();
   return PastaTmp() + "/" + (tmp ? tmp->NomeInstancia() : std::string());
}

std::string TFormAjuda::NomeArquivoTmp(const std::string& arquivo, int posicao) const {
   if (nomeTmp == NomeTmp::PorPosicao) {
      char numero[16];
      std::snprintf(numero, sizeof numero, "%02d", posicao);
      return PastaPaginas() + "/ArqTmp" + numero + ".mht";
   }
   return PastaPaginas() + "/" + arquivo + ".mht";
}

bool TFormAjuda::Selecionado(QListWidget* lista, TFileListBox* arquivos, Selecao& s) {
   const QListWidgetItem* item = lista ? lista->item(lista->currentRow()) : nullptr;
   if (!item)
      return false;
   s.posicao =
       ObjectPointerToInt(reinterpret_cast<TObject*>(item->data(Qt::UserRole).value<quintptr>()));
   s.arquivo = arquivos->FileName(s.posicao);
   s.nome = item->text().toStdString();
   s.documento = arquivos->Directory() + "/" + s.arquivo;
   return !s.arquivo.empty();
}

void TFormAjuda::AvisaFalha(const Selecao& s, FalhaDocumento falha) const {
   Aviso(MsgDocumento(s.nome, NomeNaBase(pastaHelp) + "/" + s.arquivo, falha));
}

// A document is looked at before it is restored, a block at a time: one past
// any sane size is refused before a byte of it is read.
bool TFormAjuda::DocumentoBom(const std::string& documento, FalhaDocumento& falha) {
   switch (TDocumentoAjuda::Verifica(documento)) {
      case TDocumentoAjuda::Estado::Bom:
         return true;
      case TDocumentoAjuda::Estado::NaoExiste:
         falha = FalhaDocumento::NaoExiste;
         return false;
      case TDocumentoAjuda::Estado::Vazio:
         falha = FalhaDocumento::Vazio;
         return false;
      case TDocumentoAjuda::Estado::Grande:
         falha = FalhaDocumento::Grande;
         return false;
      case TDocumentoAjuda::Estado::Danificado:
         break;
   }
   falha = FalhaDocumento::Danificado;
   return false;
}

bool TFormAjuda::Restaura(const std::string& documento, const std::string& tmp,
                          TArquivosTmp& instancia, FalhaDocumento& falha) {
   const bool restaurado = cript && cript->UndoFile(documento, tmp);
   std::error_code ec;
   const auto tamanho = std::filesystem::file_size(tmp, ec);
   // A page of bytes of every value would show blank: the document did not
   // unscramble, and the student is told so.
   if (restaurado && !ec && tamanho > 0 && TDocumentoAjuda::EhTexto(tmp))
      return true;
   const bool gravado = FileExists(tmp);
   // What is left of it goes, unless a viewer still waits for that name.
   if (gravado && !instancia.Reservado(ChaveLocal(tmp)))
      std::filesystem::remove(tmp, ec);
   falha = !gravado                    ? FalhaDocumento::SemPastaTmp
           : restaurado && tamanho > 0 ? FalhaDocumento::NaoDecifra
                                       : FalhaDocumento::Danificado;
   return false;
}

void TFormAjuda::ExibeArquivo(QListWidget* lista, TFileListBox* arquivos) {
   const int indice = lista->currentRow();
   if (indice < 0) {
      c.gboxHelp->hide();
      return;
   }
   c.gboxHelp->setTitle(lista->item(indice)->text());
   c.gboxHelp->show();

   Selecao s;
   if (!Selecionado(lista, arquivos, s))
      return;
   FalhaDocumento falha{};
   if (!DocumentoBom(s.documento, falha)) {
      AvisaFalha(s, falha);
      return;
   }
   // Without a browser nothing would ever show, nor delete, the temporary file.
   if (!navegador)
      return;

   // This process's own folder under "Tmp": another instance of the program
   // on the same base directory never takes, nor overwrites, its pages.
   // Without the pages' owner (the registry has gone: the program is ending)
   // there is no folder to restore into.
   const std::shared_ptr<TArquivosTmp> instancia = paginas.lock();
   if (!instancia)
      return;
   instancia->PastaInstancia(PastaTmp());
   const std::string tmp = NomeArquivoTmp(s.arquivo, s.posicao);
   if (!Restaura(s.documento, tmp, *instancia, falha)) {
      AvisaFalha(s, falha);
      return;
   }
   const std::string chave = ChaveLocal(tmp);
   if (pendentes.insert(chave).second)
      instancia->Reserva(chave);
   navegador->Navega(QUrl::fromLocalFile(QString::fromStdString(tmp)));
}

std::string TFormAjuda::NomePaginaNavegador(int posicao) const {
   // Named by the program alone: the viewer's set and the position. No name
   // of a viewer's own page (which ends in ".mht") is ever one of these.
   char numero[16];
   std::snprintf(numero, sizeof numero, "%02d", posicao);
   return PastaPaginas() + "/" + ExtractFileName(pastaHelp) + "-" + numero + ".html";
}

void TFormAjuda::AbreNoNavegador() {
   Selecao s;
   if (!Selecionado(c.lbox, c.arquivos, s))
      return;
   FalhaDocumento falha{};
   if (!DocumentoBom(s.documento, falha)) {
      AvisaFalha(s, falha);
      return;
   }
   const std::shared_ptr<TArquivosTmp> instancia = paginas.lock();
   if (!instancia)
      return;
   instancia->PastaInstancia(PastaTmp());
   const std::string pagina = NomePaginaNavegador(s.posicao);
   // The archive is restored beside the page and goes once it is read.
   const std::string arquivo = pagina.substr(0, pagina.size() - 5) + ".mhtml";
   if (!Restaura(s.documento, arquivo, *instancia, falha)) {
      AvisaFalha(s, falha);
      return;
   }
   std::string mhtml;
   std::string html;
   const bool lido = LeArquivoInteiro(arquivo, mhtml);
   std::error_code ec;
   std::filesystem::remove(arquivo, ec);
   if (!lido || !TPaginaNavegador::Monta(mhtml, html)) {
      AvisaFalha(s, FalhaDocumento::Danificado);
      return;
   }
   if (!GravaArquivoSeguro(pagina, html)) {
      AvisaFalha(s, FalhaDocumento::SemPastaTmp);
      return;
   }
   const std::string chave = ChaveLocal(pagina);
   if (noNavegador.insert(chave).second)
      instancia->Reserva(chave);
   if (!TLinkExterno::Abre(QUrl::fromLocalFile(QString::fromStdString(pagina))))
      Aviso(MsgSemNavegador());
}

void TFormAjuda::LBoxNordaClick() {
   ExibeArquivo(c.lbox, c.arquivos);
}

// The list reports a click on release and a new current row as soon as the
// mouse is pressed; a row change made by the mouse waits for the click, so
// that one click shows its document once.
void TFormAjuda::ListaMudou(int) {
   if (!preenchendo && !mousePressionado)
      LBoxNordaClick();
}

bool TFormAjuda::eventFilter(QObject* objeto, QEvent* evento) {
   if (c.lbox && objeto == c.lbox->viewport()) {
      if (evento->type() == QEvent::MouseButtonPress ||
          evento->type() == QEvent::MouseButtonDblClick) {
         mousePressionado = true;
      } else if (evento->type() == QEvent::MouseButtonRelease) {
         mousePressionado = false;
      }
   }
   return QWidget::eventFilter(objeto, evento);
}

void TFormAjuda::WebBrowserDocumentComplete(const QUrl& local) {
   if (!local.isLocalFile())
      return;
   const std::string path = local.toLocalFile().toStdString();
   const auto it = pendentes.find(path);
   if (it == pendentes.end())
      return;
   pendentes.erase(it);
   const std::shared_ptr<TArquivosTmp> tmp = paginas.lock();
   if (tmp && tmp->Libera(path)) {
      std::error_code ec;
      std::filesystem::remove(path, ec);
   }
}

void TFormAjuda::LinkRecusado(const QUrl& url) {
   if (TPoliticaLinks::Link(QUrl(), url) != TPoliticaLinks::Destino::Navegador) {
      Aviso(MsgLinkRecusado(url));
   } else if (!TLinkExterno::Abre(url)) {
      Aviso(MsgLinkNaoAberto(url));
   }
}

void TFormAjuda::ActionCloseExecute() {
   close();
}
