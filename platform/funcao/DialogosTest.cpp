// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include "Funcao.h"

namespace {

// The real message box, not the seam: it belongs to the window that asks.
TEST(Dialogs, MessageBoxBelongsToTheModalWindowThatAsks) {
   QDialog janela;
   janela.setModal(true);
   janela.show();
   QWidget* dono = nullptr;
   QString texto;
   QTimer::singleShot(0, [&] {
      for (QWidget* w : QApplication::topLevelWidgets()) {
         if (auto* caixa = qobject_cast<QMessageBox*>(w); caixa && caixa->isVisible()) {
            dono = caixa->parentWidget();
            texto = caixa->text();
            caixa->accept();
         }
      }
   });
   Aviso("Erro na leitura do caso de estudo.");
   EXPECT_EQ(dono, &janela);
   EXPECT_EQ(texto.toStdString(), "Erro na leitura do caso de estudo.");
}

// The kind of file dialog is the platform's answer, asked once: every
// dialog of the run is the desktop's own where there is one, else Qt's own,
// and each keeps its filter and default extension. Qt's own offers in its
// side panel the window's study folder, the documents and the home folders.
TEST(Dialogs, EveryFileDialogOfARunIsOfTheOneKindThePlatformGives) {
   const bool nativo = DialogoArquivoNativo();
   QTemporaryDir estudos;
   DialogoArquivo d;
   d.pastaInicial = estudos.path().toStdString();
   d.filtro = "Arquivos de dados (*.dat)|*.dat|Todos arquivos (*.*)|*.*";
   d.extensaoPadrao = ".dat";
   d.lugares = {estudos.path().toStdString(), estudos.path().toStdString() + "/não existe",
                QDir::homePath().toStdString()};
   QList<QUrl> esperados{QUrl::fromLocalFile(estudos.path())};
   const QString documentos = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
   if (QFileInfo(documentos).isDir())
      esperados << QUrl::fromLocalFile(documentos);
   esperados << QUrl::fromLocalFile(QDir::homePath());
   for (const bool salvar : {false, true}) {
      const auto dialogo = CriaDialogoArquivo(d, salvar);
      EXPECT_EQ(DialogoArquivoNativo(), nativo);
      EXPECT_EQ(dialogo->testOption(QFileDialog::DontUseNativeDialog), !nativo) << salvar;
      EXPECT_EQ(dialogo->nameFilters(),
                (QStringList{"Arquivos de dados (*.dat)", "Todos arquivos (*.*)"}));
      EXPECT_EQ(dialogo->defaultSuffix(), salvar ? "dat" : "") << salvar;
      if (!nativo) {
         EXPECT_EQ(dialogo->sidebarUrls(), esperados) << salvar;
      }
   }
}

// Qt's dialog keeps no file of its own: the program writes its files
// through its one safe save, and a test leaves the user's config folder as
// it was.
TEST(Dialogs, FileDialogsLeaveNoSettingsFileOfQts) {
   const QString arquivo =
       QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/QtProject.conf";
   const auto conteudo = [&arquivo] {
      QFile f(arquivo);
      return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(nenhum)");
   };
   const QByteArray antes = conteudo();
   QTemporaryDir pasta;
   for (const bool salvar : {false, true}) {
      DialogoArquivo d;
      d.pastaInicial = pasta.path().toStdString();
      d.lugares = {pasta.path().toStdString()};
      auto dialogo = CriaDialogoArquivo(d, salvar);
      dialogo->show();
      QCoreApplication::processEvents();
      dialogo->hide();
   }
   EXPECT_EQ(conteudo(), antes);
}

}  // namespace
