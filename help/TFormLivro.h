#pragma once
// The viewer of the documents about the book.

#include <memory>

#include "TFormAjuda.h"

namespace Ui {
class TFormLivro;
}

class TFormLivro : public TFormAjuda {
   Q_OBJECT

public:
   TFormLivro(TComponent* owner, VTApl* apl, TMainMenu* menu);
   ~TFormLivro() override;

private:
   std::unique_ptr<Ui::TFormLivro> ui;
};
