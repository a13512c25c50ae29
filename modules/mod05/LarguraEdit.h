#pragma once
// Sizes edits after the texts they must show whole, in the font they have.

#include <QString>

class QLineEdit;

// The edit gets the width of texto plus its frame and margins.
void AjustaLarguraEdit(QLineEdit* edit, const QString& texto);
