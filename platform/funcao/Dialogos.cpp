// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Message boxes and file dialogs, each behind a replaceable handler.

#include <QAbstractItemView>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLocale>
#include <QMessageBox>
#include <QSettings>
#include <QSplitter>
#include <QStandardPaths>
#include <QStringList>
#include <QTreeView>
#include <QUrl>
#include <algorithm>

#include "Funcao.h"
#include "TPosicaoJanela.h"

namespace {

AvisoFn& HandlerAviso() {
   static AvisoFn fn;
   return fn;
}
ConfirmaFn& HandlerConfirma() {
   static ConfirmaFn fn;
   return fn;
}
DialogoFn& HandlerAbrir() {
   static DialogoFn fn;
   return fn;
}
DialogoFn& HandlerSalvar() {
   static DialogoFn fn;
   return fn;
}

const char* kTitulo = "Quelvar";

// The window that asks: the modal window on top, else the active one. A box
// parented to it is centred on it and modal to it, not lost behind it.
QWidget* JanelaQuePergunta() {
   if (QWidget* modal = QApplication::activeModalWidget())
      return modal;
   return QApplication::activeWindow();
}

// "Dados (*.dat)|*.dat|Todos (*.*)|*.*" -> "Dados (*.dat);;Todos (*.*)"
QString FiltroQt(const std::string& filtro) {
   const QStringList partes = QString::fromStdString(filtro).split('|');
   QStringList filtros;
   for (qsizetype i = 0; i + 1 < partes.size(); i += 2) {
      QString descricao = partes[i];
      const QString padrao = QString(partes[i + 1]).replace(';', ' ');
      if (!descricao.contains('('))
         descricao += " (" + padrao + ")";
      filtros << descricao;
   }
   return filtros.join(";;");
}

// Qt's dialog opens too narrow for its own texts: the side panel cuts the
// folder names ("Computador") and the list cuts "Data de modificação" and the
// dates under it. Each part is widened to its texts at the dialog's font (a
// wider size the student chose before is kept), and the dialog to the sum of
// its parts, inside the screen.
void DimensionaDialogo(QFileDialog& dialogo) {
   constexpr int kFolga = 24;  // a cell's margins, and the sort arrow of a header
   auto* lateral = dialogo.findChild<QAbstractItemView*>(QStringLiteral("sidebar"));
   auto* lista = dialogo.findChild<QTreeView*>(QStringLiteral("treeView"));
   auto* divisoria = dialogo.findChild<QSplitter*>(QStringLiteral("splitter"));
   if (!lateral || !lista || !divisoria || !lista->model())
      return;

   int larguraLateral = 0;
   if (const QAbstractItemModel* m = lateral->model()) {
      const QFontMetrics fm(lateral->font());
      for (int i = 0; i < m->rowCount(); ++i)
         larguraLateral =
             std::max(larguraLateral, fm.horizontalAdvance(m->index(i, 0).data().toString()));
   }
   larguraLateral += lateral->iconSize().width() + 2 * kFolga;

   QHeaderView* cabecalho = lista->header();
   const QFontMetrics fmCabecalho(cabecalho->font());
   const QFontMetrics fmLista(lista->font());
   // The widest date: two-digit day, month, hour and minute.
   const QString data = QLocale::system().toString(QDateTime(QDate(2028, 12, 28), QTime(22, 58)),
                                                   QLocale::ShortFormat);
   const QString amostras[] = {QStringLiteral("caso de estudo 88.dat"),
                               QStringLiteral("888,88 KiB"), QStringLiteral("Documento de texto"),
                               data};
   int larguraLista = 0;
   for (int coluna = 0; coluna < cabecalho->count(); ++coluna) {
      const QString titulo = lista->model()->headerData(coluna, Qt::Horizontal).toString();
      int largura = fmCabecalho.horizontalAdvance(titulo) + kFolga;
      if (coluna < static_cast<int>(std::size(amostras)))
         largura = std::max(largura, fmLista.horizontalAdvance(amostras[coluna]) + kFolga);
      cabecalho->resizeSection(coluna, std::max(cabecalho->sectionSize(coluna), largura));
      larguraLista += cabecalho->sectionSize(coluna);
   }
   QList<int> partes = divisoria->sizes();
   if (partes.size() == 2) {
      partes[0] = std::max(partes[0], larguraLateral);
      partes[1] = std::max(partes[1], larguraLista + kFolga);
      divisoria->setSizes(partes);
   }

   // The dialog: both parts beside each other, and the margins around them.
   QSize tamanho(larguraLateral + larguraLista + 5 * kFolga, 460);
   tamanho = tamanho.expandedTo(dialogo.size());
   dialogo.resize(TPosicaoJanela::TamanhoQueCabe(&dialogo, tamanho));
}

// The places of the side panel of Qt's own dialog: the window's own (its
// study folder), the documents folder, the home folder; each once, and only
// where it is.
QList<QUrl> Lugares(const DialogoArquivo& d) {
   QStringList pastas;
   for (const std::string& lugar : d.lugares)
      pastas << QString::fromStdString(lugar);
   pastas << QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
          << QDir::homePath();
   QList<QUrl> lugares;
   for (const QString& pasta : pastas) {
      const QUrl url = QUrl::fromLocalFile(QDir::cleanPath(pasta));
      if (!pasta.isEmpty() && QFileInfo(pasta).isDir() && !lugares.contains(url))
         lugares << url;
   }
   return lugares;
}

// Qt's file dialog keeps its own state (its last folder, history and column
// widths) in a settings file of Qt's, written by QSettings when the dialog
// goes: a file outside the program's one safe save, in the user's config
// folder even under test. The program gives every dialog its folder and
// keeps the last one in its own settings, so Qt's file is sent where no file
// can be: reading it finds nothing, writing it fails without a word.
// Before the first dialog, and once.
void SemEstadoProprioDoQt() {
   static const bool feito = [] {
      const QString nenhuma = QStringLiteral("/dev/null");
      QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, nenhuma);
      QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, nenhuma);
      return true;
   }();
   (void)feito;
}

// Qt makes the widgets of its own dialog only when the platform has no
// dialog to stand in: a dialog made without forbidding the platform's tells
// which one this platform gives, without showing anything.
bool PlataformaTemDialogoArquivo() {
   SemEstadoProprioDoQt();
   if (!qobject_cast<QApplication*>(QCoreApplication::instance()) ||
       QCoreApplication::testAttribute(Qt::AA_DontUseNativeDialogs))
      return false;
   const QFileDialog prova;
   return prova.findChild<QAbstractItemView*>(QStringLiteral("sidebar")) == nullptr;
}

}  // namespace

bool DialogoArquivoNativo() {
   static const bool nativo = PlataformaTemDialogoArquivo();
   return nativo;
}

AvisoFn DefineAviso(AvisoFn fn) {
   AvisoFn anterior = std::move(HandlerAviso());
   HandlerAviso() = std::move(fn);
   return anterior;
}
ConfirmaFn DefineConfirma(ConfirmaFn fn) {
   ConfirmaFn anterior = std::move(HandlerConfirma());
   HandlerConfirma() = std::move(fn);
   return anterior;
}
DialogoFn DefineDialogoAbrir(DialogoFn fn) {
   DialogoFn anterior = std::move(HandlerAbrir());
   HandlerAbrir() = std::move(fn);
   return anterior;
}
DialogoFn DefineDialogoSalvar(DialogoFn fn) {
   DialogoFn anterior = std::move(HandlerSalvar());
   HandlerSalvar() = std::move(fn);
   return anterior;
}

void Aviso(const std::string& texto) {
   if (HandlerAviso()) {
      HandlerAviso()(texto);
      return;
   }
   QMessageBox::information(JanelaQuePergunta(), kTitulo, QString::fromStdString(texto));
}

int Confirma(const std::string& afirmacao, const std::string& pergunta, int tipo) {
   if (HandlerConfirma())
      return HandlerConfirma()(afirmacao, pergunta, tipo);
   const QString texto =
       QString::fromStdString(afirmacao) + "\n" + QString::fromStdString(pergunta);
   const auto resposta = QMessageBox::question(
       JanelaQuePergunta(), kTitulo, texto,
       QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
   if (resposta == QMessageBox::Yes)
      return RespostaSim;
   if (resposta == QMessageBox::No)
      return RespostaNao;
   return RespostaCancelar;
}

std::unique_ptr<QFileDialog> CriaDialogoArquivo(const DialogoArquivo& d, bool salvar) {
   const bool nativo = DialogoArquivoNativo();
   const std::string titulo =
       !d.titulo.empty() ? d.titulo : (salvar ? "Salvar caso de estudo" : "Abrir caso de estudo");
   auto dialogo =
       std::make_unique<QFileDialog>(d.janela, QString::fromStdString(titulo),
                                     QString::fromStdString(d.pastaInicial), FiltroQt(d.filtro));
   // The desktop's own dialog where the platform has one: the student's
   // places, recent files and bookmarks. Elsewhere Qt's own, whose texts
   // follow the program's translation and whose side panel offers the
   // folders a student looks in.
   if (!nativo) {
      dialogo->setOption(QFileDialog::DontUseNativeDialog);
      dialogo->setSidebarUrls(Lugares(d));
   }
   dialogo->setAcceptMode(salvar ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
   dialogo->setFileMode(salvar ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
   // The desktop's dialog asks about the name the student typed, before the
   // default extension makes it the name that is written ("caso" becomes
   // "caso.dat", which may be there): DialogoSalvar asks about that one.
   if (salvar && nativo)
      dialogo->setOption(QFileDialog::DontConfirmOverwrite);
   if (salvar && !d.extensaoPadrao.empty()) {
      // The overwrite question then asks about the name that is really written.
      QString sufixo = QString::fromStdString(d.extensaoPadrao);
      if (sufixo.startsWith('.'))
         sufixo.remove(0, 1);
      dialogo->setDefaultSuffix(sufixo);
   }
   DimensionaDialogo(*dialogo);
   return dialogo;
}

namespace {
std::string Executa(QFileDialog& dialogo) {
   if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
      return {};
   return dialogo.selectedFiles().constFirst().toStdString();
}
}  // namespace

std::string DialogoAbrir(const DialogoArquivo& d) {
   if (HandlerAbrir())
      return HandlerAbrir()(d);
   return Executa(*CriaDialogoArquivo(d, false));
}

std::string DialogoSalvar(const DialogoArquivo& d) {
   if (HandlerSalvar())
      return HandlerSalvar()(d);
   const auto dialogo = CriaDialogoArquivo(d, true);
   for (;;) {
      QString nome = QString::fromStdString(Executa(*dialogo));
      if (!nome.isEmpty() && !d.extensaoPadrao.empty() && QFileInfo(nome).suffix().isEmpty())
         nome += QString::fromStdString(d.extensaoPadrao);
      if (nome.isEmpty() || !dialogo->testOption(QFileDialog::DontConfirmOverwrite) ||
          !QFileInfo::exists(nome))
         return nome.toStdString();
      // "No" goes back to the dialog, as in Qt's own.
      const QString pergunta = QFileDialog::tr("%1 already exists.\nDo you want to replace it?")
                                   .arg(QFileInfo(nome).fileName());
      if (Escolha(pergunta.toStdString(), {"Substituir", "Cancelar"}) == 0)
         return nome.toStdString();
   }
}
