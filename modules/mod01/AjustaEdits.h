#pragma once
// Sizes the answer edits of an exercise window, both columns, for the format
// of each cell, so that no value they show is cut.

#include <QLineEdit>
#include <string>
#include <vector>

#include "Funcao.h"

template <class Formato>
void AjustaEditsCelulas(const std::vector<QLineEdit*>& usuario,
                        const std::vector<QLineEdit*>& calculo, Formato formato) {
   for (size_t c = 0; c < usuario.size() || c < calculo.size(); ++c) {
      const std::string f = formato(static_cast<int>(c));
      if (c < usuario.size())
         AjustaEditValor(usuario[c], f);
      if (c < calculo.size())
         AjustaEditValor(calculo[c], f);
   }
}
