// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TBaseUsuario.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "ArquivoSeguro.h"
#include "Rtl.h"
#include "TCopiasInstaladas.h"
#include "TPastaDocumentos.h"
#include "TTravaPasta.h"

namespace fs = std::filesystem;

namespace {

// The study folders are a few levels deep; a deeper tree is no shipped one.
constexpr int kMaxNivel = 8;

std::string Variavel(const char* nome) {
   const char* valor = std::getenv(nome);
   return valor ? std::string(valor) : std::string();
}

bool Absoluto(const std::string& path) {
   return !path.empty() && path[0] == '/';
}

// The home folder from the user database, for a process started without HOME.
std::string HomeDoUsuario() {
   std::vector<char> bloco(16384);
   passwd pw{};
   passwd* achado = nullptr;
   if (::getpwuid_r(::geteuid(), &pw, bloco.data(), bloco.size(), &achado) != 0 || !achado ||
       !achado->pw_dir)
      return {};
   return achado->pw_dir;
}

// Writable for this user: a write bit set, and the kernel agrees (which also
// says no on a read-only file system).
bool PodeGravar(const std::string& path) {
   struct stat st {};
   if (::stat(path.c_str(), &st) != 0)
      return false;
   if ((st.st_mode & 0222) == 0)
      return false;
   return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
}

bool Existe(const std::string& path) {
   struct stat st {};
   return ::lstat(path.c_str(), &st) == 0;
}

// Why a folder could not be made, in Portuguese.
std::string MotivoPasta(int erro, const std::string& pasta) {
   switch (erro) {
      case EACCES:
      case EPERM:
         return "não há permissão para criar pastas em \"" + ExtractFileDir(pasta) + "\".";
      case EEXIST:
      case ENOTDIR:
         return "já existe ali um arquivo com esse nome que não é uma pasta.";
      case ENOSPC:
      case EDQUOT:
         return "o disco está cheio (ou a cota de espaço do usuário se esgotou).";
      default:
         return MotivoFalhaGravacao(TFalhaGravacao{TCausaFalhaGravacao::Outra, erro});
   }
}

void Anota(std::string& aviso, const std::string& mensagem, const std::string& motivo) {
   if (aviso.empty())
      aviso = ComMotivo(mensagem, motivo);
}

std::string MsgPasta(const std::string& pasta) {
   return "Não foi possível criar a pasta \"" + pasta + "\" para os dados deste usuário.";
}

// Makes the folder, and each missing one above it with the given mode (the
// user's data folder is the user's alone, as the desktop's rule asks). A
// link to a folder counts as the folder.
bool CriaPasta(const std::string& pasta, mode_t modo, std::string& aviso) {
   std::vector<std::string> faltam;
   for (fs::path p = pasta; !p.empty() && p != p.root_path(); p = p.parent_path()) {
      if (DirectoryExists(p.string()))
         break;
      faltam.push_back(p.string());
   }
   for (auto it = faltam.rbegin(); it != faltam.rend(); ++it) {
      if (::mkdir(it->c_str(), modo) != 0 && !(errno == EEXIST && DirectoryExists(*it))) {
         Anota(aviso, MsgPasta(*it), MotivoPasta(errno, *it));
         return false;
      }
   }
   if (!DirectoryExists(pasta)) {
      Anota(aviso, MsgPasta(pasta), MotivoPasta(ENOTDIR, pasta));
      return false;
   }
   return true;
}

// The entries of a folder that the study folders' walks look at, each with
// its own status (a link stays a link): hidden entries (the placeholders that
// keep empty folders in the sources) and entries that cannot be read are left
// out.
std::vector<std::pair<std::string, fs::file_status>> ItensVisiveis(const std::string& pasta) {
   std::vector<std::pair<std::string, fs::file_status>> itens;
   std::error_code ec;
   for (fs::directory_iterator it(pasta, ec), fim; !ec && it != fim; it.increment(ec)) {
      std::string item = it->path().filename().string();
      if (item.empty() || item[0] == '.')
         continue;
      std::error_code ec2;
      const fs::file_status st = it->symlink_status(ec2);
      if (!ec2)
         itens.emplace_back(std::move(item), st);
   }
   return itens;
}

// The study folders, and the copies of the files in them (nome: the folder
// relative to both the tree and the user's folder). Hidden entries (the
// placeholders that keep empty folders in the sources) and links are not
// copied.
void CopiaEstudos(const std::string& arvore, const std::string& usuario, const std::string& nome,
                  int nivel, TCopiasInstaladas& copias, std::string& aviso) {
   if (nivel > kMaxNivel || !CriaPasta(usuario + "/" + nome, 0777, aviso))
      return;
   for (const auto& [item, st] : ItensVisiveis(arvore + "/" + nome)) {
      if (fs::is_directory(st))
         CopiaEstudos(arvore, usuario, nome + "/" + item, nivel + 1, copias, aviso);
      else if (fs::is_regular_file(st))
         copias.Atualiza(arvore, nome + "/" + item, aviso);
   }
}

// A file of the user's in the study folders (nome relative to both folders)
// that the tree does not ship: a case saved by the student.
bool TemCasoProprio(const std::string& arvore, const std::string& usuario, const std::string& nome,
                    int nivel) {
   if (nivel > kMaxNivel)
      return false;
   for (const auto& [item, st] : ItensVisiveis(usuario + "/" + nome)) {
      const std::string filho = nome + "/" + item;
      if (fs::is_directory(st) && TemCasoProprio(arvore, usuario, filho, nivel + 1))
         return true;
      // A new shipped file put beside the student's copy ("<name>.novo",
      // "<name>.novo-<version>"...) is no case either.
      const std::string& sufixo = TCopiasInstaladas::SufixoNovo;
      const size_t p = filho.rfind(sufixo);
      const bool novo = p != std::string::npos && p > 0 &&
                        (p + sufixo.size() == filho.size() || filho[p + sufixo.size()] == '-') &&
                        Existe(arvore + "/" + filho.substr(0, p));
      if (fs::is_regular_file(st) && !novo && !Existe(arvore + "/" + filho))
         return true;
   }
   return false;
}

// An absolute folder from an XDG variable, else from the home folder and
// the desktop's default below it; "" when neither is an absolute path.
std::string PastaXdg(const std::string& xdg, const std::string& home, const char* padrao) {
   fs::path pasta;
   if (Absoluto(xdg))
      pasta = fs::path(xdg);
   else if (Absoluto(home))
      pasta = fs::path(home) / padrao;
   else
      return {};
   std::string texto = pasta.lexically_normal().string();
   while (texto.size() > 1 && texto.back() == '/')
      texto.pop_back();
   return (texto == "/" ? "" : texto) + "/Quelvar";
}

// The help documents stay where the install put them, so that a new version
// of the package brings new documents to every user: "Help" is a link to the
// tree's help folder. A link that leads elsewhere (broken, or to an older
// install) is replaced without a moment in which there is none; a folder or
// file "Help" of the user's own stays.
void LigaAjuda(const std::string& arvore, const std::string& usuario, std::string& aviso) {
   std::error_code ec;
   fs::path alvo = fs::canonical(fs::absolute(arvore + "/Help", ec), ec);
   if (ec || !DirectoryExists(alvo.string()))
      return;
   const std::string ligacao = usuario + "/Help";
   struct stat st {};
   if (::lstat(ligacao.c_str(), &st) == 0) {
      if (!S_ISLNK(st.st_mode))
         return;
      if (fs::read_symlink(ligacao, ec) == alvo && !ec)
         return;
   }
   const std::string nova = usuario + "/.Help." + std::to_string(::getpid()) + ".qvtmp";
   ::unlink(nova.c_str());
   const std::string msg = "Não foi possível ligar a pasta \"" + ligacao +
                           "\" aos documentos da ajuda em \"" + alvo.string() + "\".";
   if (::symlink(alvo.c_str(), nova.c_str()) != 0) {
      Anota(aviso, msg, MotivoPasta(errno, ligacao));
      return;
   }
   if (::rename(nova.c_str(), ligacao.c_str()) != 0) {
      Anota(aviso, msg, MotivoPasta(errno, ligacao));
      ::unlink(nova.c_str());
   }
}

}  // namespace

TAmbienteBase TBaseUsuario::AmbienteDoProcesso(const std::string& programa) {
   TAmbienteBase ambiente;
   ambiente.programa = programa;
#ifdef QV_DADOS_RELATIVOS
   ambiente.dadosRelativos = QV_DADOS_RELATIVOS;
#endif
   ambiente.xdgDataHome = Variavel("XDG_DATA_HOME");
   ambiente.home = Variavel("HOME");
   if (ambiente.home.empty())
      ambiente.home = HomeDoUsuario();
   ambiente.xdgConfigHome = Variavel("XDG_CONFIG_HOME");
   // The desktop's own rule (the user-dirs file under the config folder,
   // with its localised names), read with the home found above: a process
   // started without HOME has its documents in the same home as its data.
   ambiente.documentos = TPastaDocumentos::DoDesktop(ambiente.home, ambiente.xdgConfigHome);
   return ambiente;
}

std::string TBaseUsuario::ArvoreInstalada(const TAmbienteBase& ambiente) {
   if (ambiente.dadosRelativos.empty())
      return {};
   const fs::path pasta =
       (fs::path(ExtractFileDir(ambiente.programa)) / ambiente.dadosRelativos).lexically_normal();
   std::string arvore = pasta.string();
   while (arvore.size() > 1 && arvore.back() == '/')
      arvore.pop_back();
   return DirectoryExists(arvore + "/Dat") ? arvore : std::string();
}

bool TBaseUsuario::Gravavel(const std::string& arvore) {
   const std::string dat = arvore + "/Dat";
   if (!PodeGravar(dat))
      return false;
   const std::string arranjos = dat + "/Arranjo.csv";
   return !Existe(arranjos) || PodeGravar(arranjos);
}

std::string TBaseUsuario::PastaDoUsuario(const TAmbienteBase& ambiente) {
   return PastaXdg(ambiente.xdgDataHome, ambiente.home, ".local/share");
}

std::string TBaseUsuario::PastaConfiguracao(const TAmbienteBase& ambiente) {
   return PastaXdg(ambiente.xdgConfigHome, ambiente.home, ".config");
}

std::string TBaseUsuario::PastaCasos(const TAmbienteBase& ambiente) {
   return Absoluto(ambiente.documentos) ? PastaXdg(ambiente.documentos, "", "") : std::string();
}

bool TBaseUsuario::PastaUsavel(const std::string& pasta, std::string& motivo) {
   // The nearest of the folder and those above it that is there decides:
   // the others are made below it when first used.
   for (fs::path p = fs::path(pasta).lexically_normal(); !p.empty(); p = p.parent_path()) {
      const std::string texto = p.string();
      struct stat st {};
      if (::stat(texto.c_str(), &st) != 0) {
         if (errno != ENOENT && errno != ENOTDIR) {
            motivo = MotivoPasta(errno, texto);
            return false;
         }
         if (p == p.root_path())
            break;
         continue;
      }
      if (!S_ISDIR(st.st_mode)) {
         motivo = "\"" + texto + "\" é um arquivo, não uma pasta.";
         return false;
      }
      if (!PodeGravar(texto)) {
         motivo = "não há permissão para gravar na pasta \"" + texto + "\".";
         return false;
      }
      return true;
   }
   motivo = MotivoPasta(ENOENT, pasta);
   return false;
}

bool TBaseUsuario::Prepara(const std::string& usuario, const std::string& arvore,
                           std::string& aviso, std::string& novidades) {
   if (usuario.empty()) {
      Anota(aviso, "Não foi possível encontrar a pasta pessoal deste usuário para os seus dados.",
            "as variáveis de ambiente HOME e XDG_DATA_HOME não indicam uma pasta.");
      return false;
   }
   if (!CriaPasta(usuario, 0700, aviso) || !CriaPasta(usuario + "/Dat", 0777, aviso))
      return false;
   bool pronta = true;
   {
      // Without the lock (a folder that cannot be locked) the copies are
      // brought up to date all the same: every write is a safe save.
      const TTravaPasta trava(usuario + "/Dat");
      TCopiasInstaladas copias(usuario);
      if (Existe(arvore + "/Dat/Arranjo.csv"))
         pronta = copias.Atualiza(arvore, "Dat/Arranjo.csv", aviso);
      if (DirectoryExists(arvore + "/Estudos"))
         CopiaEstudos(arvore, usuario, "Estudos", 0, copias, aviso);
      copias.Grava(aviso);
      novidades = copias.Novidades();
   }
   CriaPasta(usuario + "/Tmp", 0777, aviso);
   LigaAjuda(arvore, usuario, aviso);
   return pronta;
}

void TBaseUsuario::AvisaPastaCasos(const std::string& usuario, const std::string& arvore,
                                   const std::string& casos, std::string& aviso,
                                   std::string& novidades) {
   const std::string nova = casos + "/Estudos";
   if (casos.empty() || nova == usuario + "/Estudos" || DirectoryExists(nova) ||
       !TemCasoProprio(arvore, usuario, "Estudos", 0))
      return;
   // Only the instance that makes the folder tells: a second one started at
   // the same moment finds it made.
   if (!CriaPasta(casos, 0777, aviso))
      return;
   if (::mkdir(nova.c_str(), 0777) != 0) {
      if (errno != EEXIST)
         Anota(aviso, MsgPasta(nova), MotivoPasta(errno, nova));
      return;
   }
   if (!novidades.empty())
      novidades += "\n\n";
   novidades += "Os casos de estudo agora são salvos na pasta \"" + nova +
                "\", nos seus documentos. Os casos que você salvou antes continuam em \"" +
                usuario + "/Estudos\", de onde podem ser abertos como sempre.";
}
