// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <unistd.h>

#include <QByteArray>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "TPacoteMhtml.h"

namespace fs = std::filesystem;

namespace {

// Writes the bytes in binary mode and truncates, so a PNG's CR LF and zero bytes reach the file
// unchanged. Missing folders are made first.
void Grava(const fs::path& p, const std::string& bytes) {
   fs::create_directories(p.parent_path());
   std::ofstream out(p, std::ios::binary | std::ios::trunc);
   out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// One part of an archive: its Content-Type, its Content-Location and its body decoded from base64.
struct Parte {
   std::string tipo, local, bytes;
};

// The parts of an archive, their bodies decoded.
std::vector<Parte> Partes(const std::string& mhtml) {
   std::vector<Parte> partes;
   const std::string sep = "------=_QuelvarParte_0\r\n";
   // The search string ends in CR LF right after the boundary, so it finds every opening boundary
   // line but never the closing one, which has "--" before its CR LF.
   for (size_t p = mhtml.find(sep); p != std::string::npos; p = mhtml.find(sep, p + 1)) {
      const size_t cab = p + sep.size();
      const size_t corpo = mhtml.find("\r\n\r\n", cab);
      // A body ends at the CR LF before the next boundary line, whether that line opens another
      // part or closes the archive.
      const size_t fim = mhtml.find("\r\n------=_QuelvarParte_0", corpo);
      // A malformed tail ends the scan, and the parts found so far are returned.
      if (corpo == std::string::npos || fim == std::string::npos)
         break;
      Parte parte;
      const std::string cabecalho = mhtml.substr(cab, corpo - cab);
      // Finds "Name: " in the part's header and returns the value up to the next CR LF. For the
      // header's last line, which has no CR LF, it returns everything to the end of the header.
      auto campo = [&](const std::string& nome) {
         const size_t a = cabecalho.find(nome + ": ");
         if (a == std::string::npos)
            return std::string();
         const size_t b = cabecalho.find("\r\n", a);
         return cabecalho.substr(a + nome.size() + 2,
                                 b == std::string::npos ? b : b - a - nome.size() - 2);
      };
      parte.tipo = campo("Content-Type");
      parte.local = campo("Content-Location");
      const std::string b64 = mhtml.substr(corpo + 4, fim - corpo - 4);
      // The body is decoded with Qt's decoder rather than the packer's own code, so an error
      // shared by encoder and decoder cannot pass unnoticed.
      parte.bytes = QByteArray::fromBase64(QByteArray::fromStdString(b64)).toStdString();
      partes.push_back(parte);
   }
   return partes;
}

// Each test gets a fresh folder made by mkdtemp as its root, and the folder is removed afterwards.
class MhtmlPacoteTest : public ::testing::Test {
protected:
   void SetUp() override {
      std::string modelo = (fs::temp_directory_path() / "qv_mhtml_XXXXXX").string();
      ASSERT_NE(mkdtemp(modelo.data()), nullptr);
      raiz = modelo;
   }
   void TearDown() override {
      std::error_code ec;
      // Removal errors go into ec, so TearDown never throws.
      fs::remove_all(raiz, ec);
   }
   // The page is always written to Manual/pagina.html under the root, replacing the previous
   // case's page. Its relative references therefore resolve from Manual.
   bool Monta(const std::string& html, std::string& mhtml, std::string& erro) {
      Grava(raiz / "Manual" / "pagina.html", html);
      return TPacoteMhtml(raiz.string())
          .Monta((raiz / "Manual" / "pagina.html").string(), mhtml, erro);
   }

   fs::path raiz;
};

}  // namespace

TEST(MhtmlBase64Test, EncodesInLinesOf76) {
   EXPECT_EQ(TPacoteMhtml::Base64(""), "");
   EXPECT_EQ(TPacoteMhtml::Base64("f"), "Zg==");
   EXPECT_EQ(TPacoteMhtml::Base64("fo"), "Zm8=");
   EXPECT_EQ(TPacoteMhtml::Base64("foo"), "Zm9v");
   // 57 bytes make 19 groups of three, which fill exactly one line of 76 characters with no CR LF.
   EXPECT_EQ(TPacoteMhtml::Base64(std::string(57, 'a')).size(), 76u);
   // 58 bytes need a 20th group, which starts a second line after the CR LF at position 76.
   const std::string duas = TPacoteMhtml::Base64(std::string(58, 'a'));
   EXPECT_EQ(duas.substr(76, 2), "\r\n");
   EXPECT_EQ(QByteArray::fromBase64(QByteArray::fromStdString(duas)).toStdString(),
             std::string(58, 'a'));
}

// Three distinct files give four parts. The second estrela.svg is packed only once, and the
// "#topo" and https links are skipped because they are href values.
TEST_F(MhtmlPacoteTest, PacksThePageAndTheFilesItRefersTo) {
   const std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\"/>";
   // The length is given explicitly because the PNG bytes contain zeros.
   const std::string png("\x89PNG\r\n\x1a\n\0\0", 10);
   Grava(raiz / "Manual" / "figuras" / "estrela.svg", svg);
   Grava(raiz / "Manual" / "tela.png", png);
   Grava(raiz / "estilo.css", "body { color: black; }");
   const std::string html =
       "<html><head><title>Módulo 1</title><link rel=\"stylesheet\" "
       "href=\"../estilo.css\"></head>\n"
       "<body><img src=\"figuras/estrela.svg\"> <img alt='x' src='tela.png'>\n"
       "<img src=\"figuras/estrela.svg\"> <a href=\"#topo\">topo</a> <a "
       "href=\"https://example.org/a.png\">x</a>\n"
       "</body></html>";
   std::string mhtml, erro;
   ASSERT_TRUE(Monta(html, mhtml, erro)) << erro;
   EXPECT_EQ(mhtml.rfind("From: <Quelvar>\r\n", 0), 0u);
   EXPECT_NE(mhtml.find("\r\nMIME-Version: 1.0\r\n"), std::string::npos);
   EXPECT_NE(mhtml.find("Subject: =?utf-8?B?" + TPacoteMhtml::Base64("Módulo 1") + "?="),
             std::string::npos);
   // 26 is the length of "------=_QuelvarParte_0--\r\n": 22 for the dashes and boundary, 2 for the
   // closing dashes and 2 for CR LF.
   EXPECT_EQ(mhtml.substr(mhtml.size() - 26), "------=_QuelvarParte_0--\r\n");

   const std::vector<Parte> partes = Partes(mhtml);
   // All src values are collected before any href, so the style sheet's part comes last even
   // though the page names it first.
   ASSERT_EQ(partes.size(), 4u);
   EXPECT_EQ(partes[0].tipo, "text/html; charset=\"utf-8\"");
   EXPECT_EQ(partes[0].local, "https://quelvar.invalid/Manual/pagina.html");
   EXPECT_EQ(partes[0].bytes, html);
   EXPECT_EQ(partes[1].tipo, "image/svg+xml");
   EXPECT_EQ(partes[1].local, "https://quelvar.invalid/Manual/figuras/estrela.svg");
   EXPECT_EQ(partes[1].bytes, svg);
   EXPECT_EQ(partes[2].tipo, "image/png");
   EXPECT_EQ(partes[2].local, "https://quelvar.invalid/Manual/tela.png");
   EXPECT_EQ(partes[2].bytes, png);
   EXPECT_EQ(partes[3].tipo, "text/css");
   // "../estilo.css" is normalised to a path relative to the root, so its location has no "..".
   EXPECT_EQ(partes[3].local, "https://quelvar.invalid/estilo.css");
}

TEST_F(MhtmlPacoteTest, RefusesPicturesItCannotPack) {
   Grava(raiz / "Manual" / "a.png", "png");
   Grava(raiz / "fora.png", "png");
   const char* const casos[] = {
       "<img src=\"falta.png\">",            // missing
       "<img src=\"../../fora.png\">",       // outside the root
       "<img src=\"https://x.org/a.png\">",  // not local
       "<img src=\"a b.png\">",              // would need encoding
       "<img src=\"/abs/a.png\">",           // absolute
       "<img src=\"a.png",                   // unterminated
   };
   // A refused page leaves mhtml as it was, because Monta only replaces it on success.
   for (const char* html : casos) {
      std::string mhtml = "anterior", erro;
      EXPECT_FALSE(Monta(html, mhtml, erro)) << html;
      EXPECT_FALSE(erro.empty()) << html;
      EXPECT_EQ(mhtml, "anterior") << html;
   }
   std::string mhtml, erro;
   // "../Manual/a.png" leaves Manual and comes back inside the root, so it is packed. "data-src"
   // and "srcset" are not read as src: the first has a '-' before "src" and the second has no '='
   // after it.
   EXPECT_TRUE(Monta("<img src=\"../Manual/a.png\"><img data-src=\"x\" srcset=\"y\">", mhtml, erro))
       << erro;
   EXPECT_EQ(Partes(mhtml).size(), 2u);
}

namespace {

// The first bytes of a PNG of the given pixel size: signature and header.
std::string Png(uint32_t largura, uint32_t altura) {
   // The PNG signature, the IHDR chunk length and its type, followed by big-endian width and
   // height, then bit depth 8, colour type 2 and three zero bytes. That makes 29 bytes with no CRC
   // and no image data, which is enough for TamanhoPng because it reads only the first 24.
   std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
   for (const uint32_t v : {largura, altura})
      for (int k = 3; k >= 0; --k)
         bytes += static_cast<char>((v >> (8 * k)) & 0xFF);
   bytes += std::string("\x08\x02\0\0\0", 5);
   return bytes;
}

}  // namespace

// A PNG shown at a stated size holds twice its pixels each way; the packer
// refuses any other, and a picture without a stated size is packed as before.
TEST_F(MhtmlPacoteTest, APictureHoldsTwiceThePixelsItIsShownAt) {
   Grava(raiz / "Manual" / "dobro.png", Png(720, 480));
   Grava(raiz / "Manual" / "simples.png", Png(360, 240));
   Grava(raiz / "Manual" / "falsa.png", "PNG sem cabeçalho");
   Grava(raiz / "Manual" / "f.svg", "<svg/>");
   struct Caso {
      const char* html;
      bool aceita;
      const char* motivo;  // a part of the reason for a refusal
   };
   // 720 x 480 pixels shown at 360 x 240 is exactly double. Attribute names match in any case and
   // any order. A second tag of the same file is checked against its own size. "50%" is not a
   // pixel count, and SVG files are not PNGs, so neither is checked.
   const Caso casos[] = {
       {"<img src=\"dobro.png\" width=\"360\" height=\"240\">", true, ""},
       {"<IMG alt='x' HEIGHT='240' src='dobro.png' WIDTH='360'>", true, ""},
       {"<img src=\"simples.png\" width=\"360\" height=\"240\">", false,
        "precisa do dobro: 720 x 480"},
       {"<img src=\"dobro.png\" width=\"720\" height=\"480\">", false, "tem 720 x 480 pixels"},
       {"<img src=\"dobro.png\" width=\"360\" height=\"241\">", false, "360 x 241"},
       // Shown twice, once at a size it does not have.
       {"<img src=\"dobro.png\" width=\"360\" height=\"240\"><img src=\"dobro.png\" width=\"100\" "
        "height=\"50\">",
        false, "100 x 50"},
       {"<img src=\"falsa.png\" width=\"10\" height=\"10\">", false, "não é uma figura PNG"},
       // No stated size, a size that is no number of pixels, a drawing.
       {"<img src=\"simples.png\">", true, ""},
       {"<img src=\"simples.png\" width=\"50%\" height=\"240\">", true, ""},
       {"<img src=\"f.svg\" width=\"360\" height=\"240\">", true, ""},
   };
   for (const Caso& c : casos) {
      std::string mhtml, erro;
      EXPECT_EQ(Monta(c.html, mhtml, erro), c.aceita) << c.html;
      // An accepted case has an empty motivo, and find("") returns 0 even on an empty erro.
      EXPECT_NE(erro.find(c.motivo), std::string::npos) << c.html << ": " << erro;
   }
   int largura = 0, altura = 0;
   // A file's width may go past the five digits allowed for a shown size.
   EXPECT_TRUE(TPacoteMhtml::TamanhoPng(Png(70000, 3), largura, altura));
   EXPECT_EQ(largura, 70000);
   EXPECT_EQ(altura, 3);
   // 23 bytes is one short of the 24 needed to reach the height.
   EXPECT_FALSE(TPacoteMhtml::TamanhoPng(Png(10, 10).substr(0, 23), largura, altura));
   EXPECT_FALSE(TPacoteMhtml::TamanhoPng(Png(0, 10), largura, altura));
}

// Every raster picture of the help documents states the size it is shown at,
// so that the packer holds it to twice that size: the documents' pictures are
// sharp on a screen of twice the density.
TEST(MhtmlDocumentsTest, EveryRasterPictureStatesItsShownSize) {
   const fs::path ajuda = fs::path(QV_TEST_DATA);
   ASSERT_TRUE(fs::is_directory(ajuda)) << ajuda;
   int figuras = 0;
   for (const auto& entrada : fs::recursive_directory_iterator(ajuda)) {
      if (entrada.path().extension() != ".html")
         continue;
      std::ifstream in(entrada.path(), std::ios::binary);
      const std::string html((std::istreambuf_iterator<char>(in)),
                             std::istreambuf_iterator<char>());
      const std::vector<TPacoteMhtml::Tamanho> mostrados = TPacoteMhtml::TamanhosMostrados(html);
      for (size_t p = html.find("<img"); p != std::string::npos; p = html.find("<img", p + 4)) {
         // A tag with no '>' is taken to the end of the page.
         const std::string tag = html.substr(p, html.find('>', p) - p);
         // Only a double-quoted ".svg" reference is skipped. Since TamanhosMostrados lists only
         // PNGs with two pixel sizes, any other picture has to be such a PNG to pass.
         if (tag.find(".svg\"") != std::string::npos)
            continue;
         ++figuras;
         bool comTamanho = false;
         for (const auto& t : mostrados)
            comTamanho = comTamanho || tag.find("\"" + t.ref + "\"") != std::string::npos;
         EXPECT_TRUE(comTamanho) << entrada.path() << ": " << tag;
      }
      std::string mhtml, erro;
      // Packing also holds each stated size to twice the file's pixels.
      EXPECT_TRUE(TPacoteMhtml(ajuda.string()).Monta(entrada.path().string(), mhtml, erro)) << erro;
   }
   // Without this check, an empty folder would pass.
   EXPECT_GT(figuras, 0);
}
