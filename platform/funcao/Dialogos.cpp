// Message boxes and file dialogs, each behind a replaceable handler.

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QStringList>

#include "Funcao.h"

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

}  // namespace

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
      return IDYES;
   if (resposta == QMessageBox::No)
      return IDNO;
   return IDCANCEL;
}

std::unique_ptr<QFileDialog> CriaDialogoArquivo(const DialogoArquivo& d, bool salvar) {
   const std::string titulo =
       !d.titulo.empty() ? d.titulo : (salvar ? "Salvar caso de estudo" : "Abrir caso de estudo");
   auto dialogo =
       std::make_unique<QFileDialog>(d.janela, QString::fromStdString(titulo),
                                     QString::fromStdString(d.pastaInicial), FiltroQt(d.filtro));
   // Qt's own dialog, so that its texts follow the program's translation.
   dialogo->setOption(QFileDialog::DontUseNativeDialog);
   dialogo->setAcceptMode(salvar ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
   dialogo->setFileMode(salvar ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
   if (salvar && !d.extensaoPadrao.empty()) {
      // The overwrite question then asks about the name that is really written.
      QString sufixo = QString::fromStdString(d.extensaoPadrao);
      if (sufixo.startsWith('.'))
         sufixo.remove(0, 1);
      dialogo->setDefaultSuffix(sufixo);
   }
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
   QString nome = QString::fromStdString(Executa(*CriaDialogoArquivo(d, true)));
   if (!nome.isEmpty() && !d.extensaoPadrao.empty() && QFileInfo(nome).suffix().isEmpty())
      nome += QString::fromStdString(d.extensaoPadrao);
   return nome.toStdString();
}
