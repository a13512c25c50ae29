// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The seed records of the fuzz targets of the second-half exercises are
// records their readers take, and save back to the same bytes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "TCasoChoqueBases.h"
#include "TCasoTrafo2Carga.h"
#include "TCasoTrafo3Carga.h"
#include "TCasoValoresBaseImpedancias.h"

namespace {

// Each file in the record's folder under QV_TEST_DATA must be exactly one record long and read as
// a record with the case's module and submodule numbers. It must then be taken by the case and
// save back to the same bytes.
template <class TCaso>
void VerificaSementes(const std::string& registro) {
   namespace fs = std::filesystem;
   const fs::path pasta = fs::path(QV_TEST_DATA) / registro;
   int sementes = 0;
   // directory_iterator throws if the folder is missing. The order of the files is unspecified, so
   // SCOPED_TRACE names the file behind any failure.
   for (const auto& entrada : fs::directory_iterator(pasta)) {
      SCOPED_TRACE(entrada.path().string());
      std::ifstream in(entrada.path(), std::ios::binary);
      const std::string bytes((std::istreambuf_iterator<char>(in)),
                              std::istreambuf_iterator<char>());
      // An assertion ends the whole helper, so the seeds after a failing one go unchecked.
      ASSERT_EQ(bytes.size(), TCaso::TamanhoRegistro);
      TRegistroCaso lido(TCaso::TamanhoRegistro);
      ASSERT_TRUE(lido.Le(entrada.path().string()));
      EXPECT_EQ(lido.NumModulo(), TCaso::NumModulo);
      EXPECT_EQ(lido.NumSubmodulo(), TCaso::NumSubmodulo);
      TCaso caso;
      ASSERT_TRUE(caso.LeRegistro(lido));
      EXPECT_EQ(caso.Registro().Bytes(), bytes);
      ++sementes;
   }
   // At least three seeds, so an empty or nearly empty folder fails.
   EXPECT_GE(sementes, 3) << registro;
}

}  // namespace

TEST(FuzzSeeds, SecondHalfSeedsAreTakenAndSavedBack) {
   VerificaSementes<TCasoValoresBaseImpedancias>("DadosArquivoValoresBaseImpedancias");
   VerificaSementes<TCasoTrafo2Carga>("DadosArquivoTrafo2Carga");
   VerificaSementes<TCasoTrafo3Carga>("DadosArquivoTrafo3Carga");
   VerificaSementes<TCasoChoqueBases>("DadosArquivoChoqueBases");
}
