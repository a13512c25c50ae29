#pragma once
// Sizes edits after the texts they must show whole, in the font they have,
// and places windows inside the screen's free area.

#include <QString>

class QLineEdit;
class QWidget;

// The edit gets the width of texto plus its frame and margins.
void AjustaLarguraEdit(QLineEdit* edit, const QString& texto);
// Centres the window on its screen's available area (integer division) and
// keeps its frame inside that area.
void CentraNaTela(QWidget* janela);
