// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TAmbienteExercicio.h"

#include "Fasor.h"
#include "TApl.h"
#include "TInfosetTeste.h"
#include "VTApl.h"

// Each recorder lambda captures this and writes into this object's vectors; copying is deleted so
// those captures stay tied to one object.
TAmbienteExercicio::TAmbienteExercicio() {
   dirBase = dir_.path().toStdString();
   registro_.reset(NewObjApl(nullptr, nullptr));
   apl = registro_.get();
   apl->Add(new TInfosetTeste(dirBase));
   fasores = DLL_NewObjFasores(apl);
   apl->Add(fasores);
   aviso_.emplace(DefineAviso, [this](const std::string& texto) { avisos.push_back(texto); });
   // respostaDialogo is read at each call, so a test sets it just before the action that opens the
   // dialog.
   abrir_.emplace(DefineDialogoAbrir, [this](const DialogoArquivo& d) {
      dialogosAbrir.push_back(d);
      return respostaDialogo;
   });
   salvar_.emplace(DefineDialogoSalvar, [this](const DialogoArquivo& d) {
      dialogosSalvar.push_back(d);
      return respostaDialogo;
   });
}

TAmbienteExercicio::~TAmbienteExercicio() = default;

std::string TAmbienteExercicio::Arquivo(const std::string& nome) const {
   // "exemplo.dat" gives dirBase + "/exemplo.dat".
   return dirBase + "/" + nome;
}
