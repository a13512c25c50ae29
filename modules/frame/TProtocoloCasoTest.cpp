// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TProtocoloCaso.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Funcao.h"
#include "LimiteArquivo.h"
#include "TInfosetTeste.h"
#include "TTroca.h"
#include "VigiaFifo.h"

namespace {

class Protocol : public ::testing::Test {
protected:
   Protocol()
       : infoset(std::make_unique<TInfosetTeste>(dir.path().toStdString())),
         protocolo(infoset.get(), 4, 1, "/Estudos/Conversao", 24) {}
   std::string Arquivo(const char* nome) const { return dir.path().toStdString() + "/" + nome; }
   static void Grava(const std::string& path, const std::string& bytes) {
      std::ofstream(path, std::ios::binary) << bytes;
   }

   QTemporaryDir dir;
   std::unique_ptr<TInfosetTeste> infoset;  // its destructor may raise; the fixture's may not
   TProtocoloCaso protocolo;
   std::string resposta;
   std::vector<DialogoArquivo> abertos, salvos;
   std::vector<std::string> avisos;
   // Last, so that they are made after and put back before what they record into.
   TTroca<DialogoFn> abrir{DefineDialogoAbrir, [this](const DialogoArquivo& d) {
                              abertos.push_back(d);
                              return resposta;
                           }};
   TTroca<DialogoFn> salvar{DefineDialogoSalvar, [this](const DialogoArquivo& d) {
                               salvos.push_back(d);
                               return resposta;
                            }};
   TTroca<AvisoFn> aviso{DefineAviso, [this](const std::string& t) { avisos.push_back(t); }};
};

TEST_F(Protocol, InitialFolderOfTheDialogs) {
   const std::string pasta = dir.path().toStdString() + "/Estudos/Conversao";
   // Opening first proposes the case folder.
   protocolo.EscolheArquivoAbrir(nullptr);
   ASSERT_EQ(abertos.size(), 1u);
   EXPECT_EQ(abertos[0].pastaInicial, pasta);
   EXPECT_EQ(abertos[0].filtro, "Arquivos de dados (*.dat)|*.dat|Todos arquivos (*.*)|*.*");
   protocolo.EscolheArquivoSalvar(nullptr);
   ASSERT_EQ(salvos.size(), 1u);
   EXPECT_EQ(salvos[0].pastaInicial, pasta);
   EXPECT_EQ(salvos[0].extensaoPadrao, ".dat");
   EXPECT_EQ(protocolo.EscolheArquivoSalvar(nullptr), "");  // cancelled
}

TEST_F(Protocol, OpenTakesTheSaveFolder) {
   TProtocoloCaso semBase(nullptr, 5, 1, "/Estudos/TrifasicosDeseq", 16);
   semBase.EscolheArquivoSalvar(nullptr);
   semBase.EscolheArquivoAbrir(nullptr);
   ASSERT_EQ(abertos.size(), 1u);
   EXPECT_EQ(abertos[0].pastaInicial, "/Estudos/TrifasicosDeseq");
   EXPECT_EQ(semBase.PastaInicialAbrir(), semBase.PastaInicialSalvar());
}

// Both dialogs of one protocol (one window's cases) go on in the folder of
// the file last chosen in either of them, whatever happened to the file.
TEST_F(Protocol, DialogsOpenWhereTheLastCaseWasChosen) {
   const std::string estudos = dir.path().toStdString() + "/Estudos/Conversao";
   const std::string outra = dir.path().toStdString() + "/outra";
   const std::string terceira = dir.path().toStdString() + "/terceira";
   ASSERT_TRUE(ForceDirectories(outra));
   ASSERT_TRUE(ForceDirectories(terceira));
   struct Passo {
      bool salvar;
      std::string resposta;  // "" = cancelled
      std::string proposta;  // the folder the dialog was opened in
   };
   const Passo passos[] = {
       {true, outra + "/a.dat", estudos},        {false, "", outra},    {true, "", outra},
       {false, terceira + "/nenhum.dat", outra},  // a read that fails still moves on
       {true, terceira + "/b.dat", terceira},    {false, "", terceira},
   };
   for (const Passo& p : passos) {
      resposta = p.resposta;
      const auto& dialogos = p.salvar ? salvos : abertos;
      p.salvar ? protocolo.EscolheArquivoSalvar(nullptr) : protocolo.EscolheArquivoAbrir(nullptr);
      ASSERT_FALSE(dialogos.empty());
      EXPECT_EQ(dialogos.back().pastaInicial, p.proposta) << p.resposta;
   }
   // Another window's protocol keeps its own folders.
   TProtocoloCaso outroProtocolo(infoset.get(), 4, 2, "/Estudos/Outro", 24);
   resposta = "";
   outroProtocolo.EscolheArquivoAbrir(nullptr);
   EXPECT_EQ(abertos.back().pastaInicial, dir.path().toStdString() + "/Estudos/Outro");
}

// What is there but is no regular file is refused at once, with the reason
// after the read error, and the window is handed nothing. A FIFO without a
// writer, typed as a name in the open dialog, would hold a plain open.
TEST_F(Protocol, AFifoADeviceOrAFolderIsRefusedAtOnceWithItsReason) {
   VigiaFifo fifo(Arquivo("fila.dat"));
   ASSERT_TRUE(fifo.Criada());
   const std::string erro = "Erro na leitura do caso de estudo.\n\nMotivo: ";
   const std::string especial =
       "o nome indicado não é um arquivo comum (é um pipe, um soquete ou um dispositivo).";
   const struct {
      std::string path;
      std::string aviso;
   } casos[] = {
       {fifo.Path(), erro + especial},
       {"/dev/zero", erro + especial},  // endless bytes: no record of any module
       {dir.path().toStdString(), erro + "o nome indicado é uma pasta, não um arquivo."},
   };
   for (const auto& c : casos) {
      resposta = c.path;
      avisos.clear();
      bool entregue = false;
      EXPECT_FALSE(protocolo.AbreArquivo(nullptr, [&](const std::string& path) {
         return protocolo.LeArquivo(path, [&](const TRegistroCaso&) {
            entregue = true;
            return true;
         });
      })) << c.path;
      EXPECT_FALSE(entregue) << c.path;
      EXPECT_EQ(avisos, std::vector<std::string>{c.aviso}) << c.path;
      EXPECT_FALSE(protocolo.MotivoFalhaLeitura().empty()) << c.path;
   }
   EXPECT_FALSE(fifo.Liberou());
   // A good read after them gives no reason.
   ASSERT_TRUE(protocolo.Grava(protocolo.NovoRegistro(), Arquivo("bom.dat")));
   TRegistroCaso r = protocolo.NovoRegistro();
   EXPECT_EQ(protocolo.Le(Arquivo("bom.dat"), r), TProtocoloCaso::TLeitura::Ok);
   EXPECT_TRUE(protocolo.MotivoFalhaLeitura().empty());
}

TEST_F(Protocol, ANewRecordIsBlank) {
   TRegistroCaso r = protocolo.NovoRegistro();
   ASSERT_EQ(r.Tamanho(), 24u);
   EXPECT_EQ(r.Bytes().substr(0, 8), std::string("\x04\0\0\0\x01\0\0\0", 8));
   EXPECT_EQ(r.Bytes().substr(8), std::string(16, ' '));
}

TEST_F(Protocol, SavesAndReads) {
   TRegistroCaso r = protocolo.NovoRegistro();
   r.PutDouble(8, 2.5);
   const std::string path = Arquivo("a.dat");
   EXPECT_TRUE(protocolo.Grava(r, path));
   TRegistroCaso lido(1);
   EXPECT_EQ(protocolo.Le(path, lido), TProtocoloCaso::TLeitura::Ok);
   EXPECT_EQ(lido.Bytes(), r.Bytes());
   // A record of another size is never written.
   EXPECT_FALSE(protocolo.Grava(TRegistroCaso(23), Arquivo("b.dat")));
   EXPECT_FALSE(protocolo.Grava(r, Arquivo("sem/pasta/c.dat")));
   EXPECT_FALSE(protocolo.Grava(r, ""));
}

TEST_F(Protocol, RefusedReads) {
   TRegistroCaso bom = protocolo.NovoRegistro();
   Grava(Arquivo("curto.dat"), bom.Bytes().substr(0, 23));
   TRegistroCaso outro(24);
   outro.PutInt32(0, 4);
   outro.PutInt32(4, 2);
   Grava(Arquivo("outro.dat"), outro.Bytes());
   struct Caso {
      std::string path;
      TProtocoloCaso::TLeitura esperado;
   };
   const Caso casos[] = {
       {Arquivo("curto.dat"), TProtocoloCaso::TLeitura::Erro},
       {Arquivo("nenhum.dat"), TProtocoloCaso::TLeitura::Erro},
       {dir.path().toStdString(), TProtocoloCaso::TLeitura::Erro},  // a folder
       {"", TProtocoloCaso::TLeitura::Erro},
       {Arquivo("outro.dat"), TProtocoloCaso::TLeitura::OutroModulo},
   };
   for (const Caso& c : casos) {
      TRegistroCaso r = protocolo.NovoRegistro();
      r.PutDouble(8, 7.0);
      EXPECT_EQ(protocolo.Le(c.path, r), c.esperado) << c.path;
      EXPECT_EQ(r.GetDouble(8), 7.0) << c.path;  // the caller's record untouched
   }
}

// A save under a file-size limit (`ulimit -f`) fails part way: the process
// goes on, the save shows its error and the old file keeps every byte.
TEST_F(Protocol, SaveBeyondTheFileSizeLimitReportsAndKeepsTheOldFile) {
   const std::string path = Arquivo("caso.dat");
   TRegistroCaso antigo = protocolo.NovoRegistro();
   antigo.PutDouble(8, 1.25);
   ASSERT_TRUE(protocolo.Grava(antigo, path));
   TRegistroCaso novo = protocolo.NovoRegistro();
   novo.PutDouble(8, -7.5);
   bool gravou = true;
   {
      LimiteArquivo limite(10);
      ASSERT_TRUE(limite.Ativo());
      gravou = protocolo.Grava(novo, path);
   }
   TProtocoloCaso::AvisaGravacao(gravou, protocolo.MotivoFalhaGravacao());
   EXPECT_FALSE(gravou);
   EXPECT_EQ(avisos, std::vector<std::string>{"Erro na gravação do caso de estudo.\n\nMotivo: o "
                                              "arquivo excede o tamanho máximo permitido."});
   TRegistroCaso lido(1);
   ASSERT_EQ(protocolo.Le(path, lido), TProtocoloCaso::TLeitura::Ok);
   EXPECT_EQ(lido.Bytes(), antigo.Bytes());
}

TEST_F(Protocol, Messages) {
   TProtocoloCaso::AvisaGravacao(true);
   TProtocoloCaso::AvisaGravacao(false);
   TProtocoloCaso::AvisaLeitura(TProtocoloCaso::TLeitura::Erro);
   TProtocoloCaso::AvisaLeitura(TProtocoloCaso::TLeitura::OutroModulo);
   TProtocoloCaso::AvisaLeitura(TProtocoloCaso::TLeitura::Ok);
   EXPECT_EQ(avisos, (std::vector<std::string>{
                         "O caso de estudo foi salvo corretamente.",
                         "Erro na gravação do caso de estudo.",
                         "Erro na leitura do caso de estudo.",
                         "O arquivo selecionado não corresponde a este módulo/submódulo.",
                     }));
}

// The dialog, the read, the window's answer and the messages together: what
// the window is handed, what it must do next and what the student reads.
TEST_F(Protocol, OpenAndReadThroughTheWindow) {
   TRegistroCaso bom = protocolo.NovoRegistro();
   bom.PutDouble(8, 2.5);
   ASSERT_TRUE(protocolo.Grava(bom, Arquivo("bom.dat")));
   TRegistroCaso outro(24);
   outro.PutInt32(0, 4);
   outro.PutInt32(4, 2);
   Grava(Arquivo("outro.dat"), outro.Bytes());
   const std::string erro = "Erro na leitura do caso de estudo.";
   const std::string outroModulo = "O arquivo selecionado não corresponde a este módulo/submódulo.";
   struct Caso {
      std::string resposta;  // "" = cancelled
      bool aceita;           // the window's answer to the record
      bool entregue;         // the window was handed the record
      bool atualiza;         // AbreArquivo's answer
      std::vector<std::string> avisos;
   };
   const Caso casos[] = {
       {"", true, false, false, {}},
       {Arquivo("bom.dat"), true, true, true, {}},
       {Arquivo("bom.dat"), false, true, false, {erro}},
       {Arquivo("nenhum.dat"), true, false, false, {erro}},
       {Arquivo("outro.dat"), true, false, true, {outroModulo}},
   };
   for (const Caso& c : casos) {
      resposta = c.resposta;
      avisos.clear();
      bool entregue = false;
      const bool atualiza = protocolo.AbreArquivo(nullptr, [&](const std::string& path) {
         return protocolo.LeArquivo(path, [&](const TRegistroCaso& r) {
            entregue = true;
            EXPECT_EQ(r.Bytes(), bom.Bytes());
            return c.aceita;
         });
      });
      EXPECT_EQ(atualiza, c.atualiza) << c.resposta;
      EXPECT_EQ(entregue, c.entregue) << c.resposta;
      EXPECT_EQ(avisos, c.avisos) << c.resposta;
   }
}

// A failed save shows the message and then why it failed; a window that
// refuses to save for a reason of its own gets the message alone, with no
// reason left from an earlier save.
TEST_F(Protocol, SaveThroughTheWindow) {
   Grava(Arquivo("leitura.dat"), "antigo");
   std::filesystem::permissions(Arquivo("leitura.dat"), std::filesystem::perms(0444));
   const std::string erro = "Erro na gravação do caso de estudo.";
   struct Caso {
      std::string resposta;  // "" = cancelled
      bool grava;            // the window writes its record through the protocol
      bool gravou;           // else the window's answer
      bool escolheu;         // SalvaArquivo's answer
      std::vector<std::string> avisos;
   };
   const Caso casos[] = {
       {"", false, true, false, {}},
       {Arquivo("a.dat"), false, true, true, {"O caso de estudo foi salvo corretamente."}},
       {Arquivo("b.dat"), true, true, true, {"O caso de estudo foi salvo corretamente."}},
       {Arquivo("leitura.dat"),
        true,
        false,
        true,
        {erro + "\n\nMotivo: o arquivo é somente leitura."}},
       {Arquivo("sem/pasta/c.dat"),
        true,
        false,
        true,
        {erro + "\n\nMotivo: a pasta do arquivo não existe."}},
       {Arquivo("a.dat"), false, false, true, {erro}},
   };
   for (const Caso& c : casos) {
      resposta = c.resposta;
      avisos.clear();
      std::string salvo;
      EXPECT_EQ(protocolo.SalvaArquivo(
                    nullptr,
                    [&](const std::string& path) {
                       salvo = path;
                       return c.grava ? protocolo.Grava(protocolo.NovoRegistro(), path) : c.gravou;
                    }),
                c.escolheu);
      EXPECT_EQ(salvo, c.resposta);
      EXPECT_EQ(avisos, c.avisos);
   }
}

// An installed program's info set: the cases under the documents folder,
// the older ones below the base directory, and the user's settings, which
// outlive the info set as the settings file outlives a run.
class TInfosetInstalado : public TInfosetTeste {
public:
   TInfosetInstalado(std::string base, std::string casos,
                     std::map<std::string, std::string>& ajustes)
       : TInfosetTeste(std::move(base)), casos_(std::move(casos)), ajustes_(ajustes) {}
   std::string GetDirCasos() override { return casos_; }
   std::string PastaRecente(const std::string& chave) override { return ajustes_[chave]; }
   bool LembraPastaRecente(const std::string& chave, const std::string& pasta) override {
      ajustes_[chave] = pasta;
      return true;
   }

private:
   std::string casos_;
   std::map<std::string, std::string>& ajustes_;
};

// The dialogs of an installed program open in the documents folder, made
// on first use; the side panel offers it, and the old folder while it holds
// cases. The folder of the last case chosen is where the next run's dialogs
// open, in either dialog; a folder that is gone gives the case folder again.
TEST_F(Protocol, AnInstallsDialogsOpenUnderTheDocumentsAndWhereTheLastRunLeftThem) {
   const std::string base = Arquivo("home/.local/share/Quelvar");
   const std::string documentos = Arquivo("home/Documentos/Quelvar");
   const std::string nova = documentos + "/Estudos/Conversao";
   const std::string antiga = base + "/Estudos/Conversao";
   std::map<std::string, std::string> ajustes;
   {
      TInfosetInstalado info(base, documentos, ajustes);
      TProtocoloCaso primeiro(&info, 4, 1, "/Estudos/Conversao", 24);
      resposta = "";
      primeiro.EscolheArquivoAbrir(nullptr);
      ASSERT_EQ(abertos.size(), 1u);
      EXPECT_EQ(abertos[0].pastaInicial, nova);
      EXPECT_TRUE(DirectoryExists(nova));
      EXPECT_EQ(abertos[0].lugares, std::vector<std::string>{nova});

      ASSERT_TRUE(ForceDirectories(antiga));
      ASSERT_TRUE(primeiro.Grava(primeiro.NovoRegistro(), antiga + "/velho.dat"));
      resposta = nova + "/caso.dat";
      primeiro.EscolheArquivoSalvar(nullptr);
      EXPECT_EQ(salvos.back().lugares, (std::vector<std::string>{nova, base + "/Estudos"}));
      EXPECT_EQ(ajustes["/Estudos/Conversao"], nova);
      // An old case reads as ever.
      TRegistroCaso lido = primeiro.NovoRegistro();
      EXPECT_EQ(primeiro.Le(antiga + "/velho.dat", lido), TProtocoloCaso::TLeitura::Ok);
   }
   const std::string meus = Arquivo("meus casos");
   ASSERT_TRUE(ForceDirectories(meus));
   const struct {
      bool salvar;
      std::string resposta;
      std::string proposta;
   } corridas[] = {
       // each a new run: a new info set and a new protocol
       {false, meus + "/a.dat", nova},
       {true, "", meus},
       {false, "", meus},
   };
   for (const auto& c : corridas) {
      TInfosetInstalado info(base, documentos, ajustes);
      TProtocoloCaso protocolo(&info, 4, 1, "/Estudos/Conversao", 24);
      resposta = c.resposta;
      c.salvar ? protocolo.EscolheArquivoSalvar(nullptr) : protocolo.EscolheArquivoAbrir(nullptr);
      EXPECT_EQ((c.salvar ? salvos : abertos).back().pastaInicial, c.proposta) << c.resposta;
   }
   // Another window keeps its own.
   {
      TInfosetInstalado info(base, documentos, ajustes);
      TProtocoloCaso outro(&info, 4, 2, "/Estudos/Outro", 24);
      outro.EscolheArquivoSalvar(nullptr);
      EXPECT_EQ(salvos.back().pastaInicial, documentos + "/Estudos/Outro");
   }
   std::filesystem::remove_all(meus);
   for (const bool salvar : {true, false}) {
      TInfosetInstalado info(base, documentos, ajustes);
      TProtocoloCaso protocolo(&info, 4, 1, "/Estudos/Conversao", 24);
      salvar ? protocolo.EscolheArquivoSalvar(nullptr) : protocolo.EscolheArquivoAbrir(nullptr);
      EXPECT_EQ((salvar ? salvos : abertos).back().pastaInicial, nova) << salvar;
   }
}

// A case folder that cannot be made (a file where one of its folders
// should be): the dialogs open in the nearest folder above it that is there,
// never in the folder the program was started from.
TEST_F(Protocol, ACaseFolderThatCannotBeMadeGivesTheNearestFolderThatIsThere) {
   Grava(Arquivo("Estudos"), "um arquivo, não uma pasta");
   protocolo.EscolheArquivoSalvar(nullptr);
   protocolo.EscolheArquivoAbrir(nullptr);
   ASSERT_EQ(salvos.size(), 1u);
   ASSERT_EQ(abertos.size(), 1u);
   EXPECT_EQ(salvos[0].pastaInicial, dir.path().toStdString());
   EXPECT_EQ(abertos[0].pastaInicial, dir.path().toStdString());
}

// A folder kept from an earlier run where no case can be saved, a folder of
// the kernel's own (/proc): the dialog opens there, as the student left it,
// and the failed save says what the folder is.
TEST_F(Protocol, ASaveInAFolderOfTheSystemSaysWhatTheFolderIs) {
   std::map<std::string, std::string> ajustes{{"/Estudos/Conversao", "/proc"}};
   TInfosetInstalado info(Arquivo("base"), Arquivo("documentos"), ajustes);
   TProtocoloCaso p(&info, 4, 1, "/Estudos/Conversao", 24);
   resposta = "/proc/caso.dat";
   EXPECT_TRUE(p.SalvaArquivo(
       nullptr, [&](const std::string& path) { return p.Grava(p.NovoRegistro(), path); }));
   ASSERT_EQ(salvos.size(), 1u);
   EXPECT_EQ(salvos[0].pastaInicial, "/proc");
   EXPECT_EQ(avisos, std::vector<std::string>{
                         "Erro na gravação do caso de estudo.\n\nMotivo: a pasta do arquivo é "
                         "uma pasta especial do sistema operacional (como /proc ou /sys), onde "
                         "não se gravam arquivos."});
}

TEST(ProtocolDouble, OnlyFiniteValues) {
   TRegistroCaso r(24);
   r.PutDouble(8, 1.25);
   r.PutDouble(16, std::nan(""));
   double v = -1.0;
   EXPECT_TRUE(TProtocoloCaso::LeDoubleFinito(r, 8, v));
   EXPECT_EQ(v, 1.25);
   v = -1.0;
   EXPECT_FALSE(TProtocoloCaso::LeDoubleFinito(r, 16, v));
   EXPECT_FALSE(TProtocoloCaso::LeDoubleFinito(r, 20, v));  // past the end
   r.PutDouble(16, -HUGE_VAL);
   EXPECT_FALSE(TProtocoloCaso::LeDoubleFinito(r, 16, v));
   EXPECT_EQ(v, -1.0);
}

}  // namespace
