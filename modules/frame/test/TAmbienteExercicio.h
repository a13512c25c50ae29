// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every exercise-window test shares: a registry with an info set whose
// base directory is a temporary folder and the phasor-set object, and the
// message and file-dialog seams replaced by recorders.

#include <QTemporaryDir>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Funcao.h"
#include "TTroca.h"

class VTApl;
class VTFasores;

class TAmbienteExercicio {
public:
   TAmbienteExercicio();
   ~TAmbienteExercicio();
   TAmbienteExercicio(const TAmbienteExercicio&) = delete;
   TAmbienteExercicio& operator=(const TAmbienteExercicio&) = delete;

   VTApl* apl = nullptr;
   VTFasores* fasores = nullptr;
   std::string dirBase;              // the info set's base directory
   std::vector<std::string> avisos;  // every message shown
   std::string respostaDialogo;      // what the next file dialog answers ("" cancels)
   std::vector<DialogoArquivo> dialogosAbrir;
   std::vector<DialogoArquivo> dialogosSalvar;

   std::string Arquivo(const std::string& nome) const;  // a path in the base directory

private:
   // In this order, so that the seams are put back before the registry goes,
   // and the registry before its folder.
   QTemporaryDir dir_;
   std::unique_ptr<VTApl> registro_;
   std::optional<TTroca<AvisoFn>> aviso_;
   std::optional<TTroca<DialogoFn>> abrir_;
   std::optional<TTroca<DialogoFn>> salvar_;
};
