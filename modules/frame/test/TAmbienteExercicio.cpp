// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TAmbienteExercicio.h"

#include "Fasor.h"
#include "TApl.h"
#include "TInfosetTeste.h"

TAmbienteExercicio::TAmbienteExercicio() {
   dirBase = dir_.path().toStdString();
   apl = NewObjApl(nullptr, nullptr);
   apl->Add(new TInfosetTeste(dirBase));
   fasores = DLL_NewObjFasores(apl);
   apl->Add(fasores);
   avisoAnterior_ = DefineAviso([this](const std::string& texto) { avisos.push_back(texto); });
   abrirAnterior_ = DefineDialogoAbrir([this](const DialogoArquivo& d) {
      dialogosAbrir.push_back(d);
      return respostaDialogo;
   });
   salvarAnterior_ = DefineDialogoSalvar([this](const DialogoArquivo& d) {
      dialogosSalvar.push_back(d);
      return respostaDialogo;
   });
}

TAmbienteExercicio::~TAmbienteExercicio() {
   DefineAviso(avisoAnterior_);
   DefineDialogoAbrir(abrirAnterior_);
   DefineDialogoSalvar(salvarAnterior_);
   delete apl;
}

std::string TAmbienteExercicio::Arquivo(const std::string& nome) const {
   return dirBase + "/" + nome;
}
