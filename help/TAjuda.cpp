// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TAjuda.h"

#include <utility>

TAjuda::TAjuda(std::string pastaNavegador)
    : paginas(std::make_shared<TArquivosTmp>()), carga(std::move(pastaNavegador)) {}

TAjuda::~TAjuda() noexcept(false) {}
