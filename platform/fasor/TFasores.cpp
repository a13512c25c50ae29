// Placeholder until the diagram windows land: keeps the sets, draws nothing.
#include <QWidget>
#include <vector>

#include "Fasor.h"

namespace {
class TFasores : public VTFasores {
   QV_CLASSE(TFasores, VTFasores)

public:
   void InsereFasores(int grupo, const std::string& titulo, const std::string& unidade,
                      const std::complex<double>* fasores, double escala) override {
      ConjuntoFasores c;
      c.grupo = grupo;
      c.titulo = titulo;
      c.unidade = unidade;
      for (int i = 0; i < 3; ++i) c.fasor[i] = fasores[i];
      c.escala = escala;
      sets_.push_back(c);
   }
   int PM_GetNumConjuntos() override { return static_cast<int>(sets_.size()); }
   const ConjuntoFasores* PM_GetConjunto(int i) override {
      return (i >= 0 && i < PM_GetNumConjuntos()) ? &sets_[static_cast<size_t>(i)] : nullptr;
   }
   void LimpaFasores() override { sets_.clear(); }

private:
   std::vector<ConjuntoFasores> sets_;
};
}  // namespace

VTFasores* DLL_NewObjFasores(VTApl*) { return new TFasores(); }
TForm* DLL_NewFormFasor(TComponent* owner, VTApl*) { return new QWidget(owner, Qt::Window); }
TForm* DLL_NewFormFasorCsCf(TComponent* owner, VTApl*) { return new QWidget(owner, Qt::Window); }
