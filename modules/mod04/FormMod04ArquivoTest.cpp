// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormMod04Fixture.h"
#include "RegistroDigitadoTeste.h"

#include <cfloat>
#include <utility>

namespace mod04_teste {
namespace {

TEST_F(Mod04Form, SavedRecordMatchesItsBytes) {
   Escolhe("RadioGroupSeqDPolarRet", 1);
   Escolhe("RadioGroupCompD", 2);
   Escolhe("RadioGroupCompR", 0);
   Digita("EditD0A", "1.5");
   Digita("EditD0B", "-2");
   Digita("EditD1B", "0.25");
   Digita("EditD2A", "abc");
   Digita("EditD00A", "1");
   Digita("EditD00B", "2");
   Digita("EditD12A", "-3.5");
   Digita("EditD22B", "10");
   // The replaced save dialog returns respostaDialogo, so the action writes to Caso() without a
   // real dialog.
   respostaDialogo = Caso();
   form->ActionSalvarArquivoExecute();
   EXPECT_EQ(avisos, std::vector<std::string>{kGravado});

   const std::string golden = kRegistroDigitadoHex;
   // The golden hex comes from RegistroDigitadoTeste.h, so any change to the layout or to how the
   // edits are read changes this comparison.
   EXPECT_EQ(HexBytes(LeBytes(Caso())), golden);
   // Nothing but the record is left in the folder.
   std::vector<std::string> nomes;
   // No temporary or backup file may stay beside the record after a save.
   for (const auto& e : fs::directory_iterator(base + "/Estudos/Conversao"))
      nomes.push_back(e.path().filename().string());
   EXPECT_EQ(nomes, std::vector<std::string>{fs::path(Caso()).filename().string()});
}

TEST_F(Mod04Form, DialogsStartInTheStudyFolder) {
   // An empty answer stands for a cancelled dialog.
   respostaDialogo = "";
   form->ActionSalvarArquivoExecute();
   form->ActionLerArquivoExecute();
   // Both dialogs are still opened after the save is cancelled, one for saving and one for
   // reading.
   ASSERT_EQ(dialogos.size(), 2u);
   for (const auto& d : dialogos) {
      EXPECT_EQ(d.pastaInicial, base + "/Estudos/Conversao");
      EXPECT_EQ(d.filtro, "Arquivos de dados (*.dat)|*.dat|Todos arquivos (*.*)|*.*");
   }
   // The default extension is checked only on the save dialog.
   EXPECT_EQ(dialogos[0].extensaoPadrao, ".dat");
   // Cancelling says nothing and writes nothing.
   EXPECT_TRUE(avisos.empty());
   EXPECT_TRUE(fs::is_empty(base + "/Estudos/Conversao"));
}

TEST_F(Mod04Form, ReadingBeforeAnySaveProposesTheStudyFolder) {
   // The fixture is fresh, so no earlier save could have set the folder.
   form->ActionLerArquivoExecute();
   ASSERT_EQ(dialogos.size(), 1u);
   EXPECT_EQ(dialogos[0].pastaInicial, base + "/Estudos/Conversao");
}

TEST_F(Mod04Form, FailedSaveReportsAndKeepsTheFileThatWasThere) {
   // A read-only file is refused as it stands, never silently replaced.
   GravaBytes(Caso(), "good file");
   // Read-only for everyone, so the save must fail without touching the file.
   fs::permissions(Caso(), fs::perms(0444));
   respostaDialogo = Caso();
   Digita("EditD0A", "9");
   form->ActionSalvarArquivoExecute();
   EXPECT_EQ(avisos,
             std::vector<std::string>{kErroGravacao + "\n\nMotivo: o arquivo é somente leitura."});
   // The file, its mode, the edit and the converter's value all stay as they were; the typed 9
   // still reached the converter even though writing failed.
   EXPECT_EQ(LeBytes(Caso()), "good file");
   EXPECT_EQ(fs::status(Caso()).permissions(), fs::perms(0444));
   EXPECT_EQ(Texto("EditD0A"), "9");
   EXPECT_EQ(form->PM_GetConversor().vetOrigem[0], C(9.0, 0.0));

   avisos.clear();
   // The missing folder is never created, which gives a second failure reason with its own
   // message.
   respostaDialogo = base + "/missing/caso.dat";
   form->ActionSalvarArquivoExecute();
   EXPECT_EQ(avisos, std::vector<std::string>{kErroGravacao +
                                              "\n\nMotivo: a pasta do arquivo não existe."});
}

TEST_F(Mod04Form, SaveGoesThroughALinkAndPastWhatStandsInTheOldTemporaryName) {
   // The fixed temporary name of earlier saves no longer matters: neither a
   // folder nor a link of that name stops or redirects the save.
   GravaBytes(base + "/outro.dat", "another file");
   // A directory takes the old temporary name of the real file, and a link at the link's temporary
   // name points to another file.
   fs::create_directory(Caso() + ".tmp~");
   const std::string link = base + "/Estudos/Conversao/atalho.dat";
   fs::create_symlink(Caso(), link);
   fs::create_symlink(base + "/outro.dat", link + ".tmp~");
   GravaBytes(Caso(), "old record");
   respostaDialogo = link;
   form->ActionSalvarArquivoExecute();
   EXPECT_EQ(avisos, std::vector<std::string>{kGravado});
   EXPECT_TRUE(fs::is_symlink(link));
   // The record lands in the file the link points to, and the link itself stays a link.
   EXPECT_EQ(LeBytes(Caso()).size(), 232u);
   EXPECT_EQ(LeBytes(base + "/outro.dat"), "another file");
   EXPECT_TRUE(fs::is_directory(Caso() + ".tmp~"));
}

TEST_F(Mod04Form, PolarValueReadsBackInTheRecordsForm) {
   form->show();
   // Sequence form 0 is polar here: magnitude 100 at an angle of 30.
   Digita("EditD0A", "100");
   Digita("EditD0B", "30");
   ASSERT_TRUE(form->GravaArquivo(Caso()));
   TRegistroCaso r(232);
   ASSERT_TRUE(r.Le(Caso()));
   // The record stores rectangular parts: 100*cos 30° = 86.602540378 and 100*sin 30° = 50.
   EXPECT_NEAR(r.GetDouble(40), 86.602540378, 1e-9);
   EXPECT_NEAR(r.GetDouble(48), 50.0, 1e-12);

   // The phasor window opens after Converter and must be closed by the read.
   Clica("ButtonConverter");
   ASSERT_TRUE(Fasor()->isVisible());
   Digita("EditD0A", "1");
   respostaDialogo = Caso();
   form->ActionLerArquivoExecute();
   EXPECT_TRUE(avisos.empty());
   EXPECT_FALSE(Fasor()->isVisible());
   // In polar form the magnitude is shown with six decimals and the angle with two.
   EXPECT_EQ(Texto("EditD0A"), "  100.000000");
   EXPECT_EQ(Texto("EditD0B"), "  30.00");
   // No conversion runs: the destination waits for "Converter".
   for (const auto& nome : NomesEdits('R', true, true))
      EXPECT_TRUE(Texto(nome).empty()) << nome;

   // Offset 12 is formaSeqD, so the same values come back shown in rectangular form.
   r.PutInt32(12, 1);  // origin sequence rectangular
   ASSERT_TRUE(r.Grava(Caso()));
   ASSERT_TRUE(form->LeArquivo(Caso()));
   EXPECT_EQ(Indice("RadioGroupSeqDPolarRet"), 1);
   EXPECT_EQ(Texto("EditD0A"), "   86.602540");
   EXPECT_EQ(Texto("EditD0B"), "   50.000000");
}

TEST_F(Mod04Form, SectionSwitchedOffIsSavedButNotReadBack) {
   // EditD01A and EditD01B are mat[0][1], at 88+16 (real) and 88+24 (imaginary).
   Digita("EditD01A", "4");
   Digita("EditD01B", "-1");
   ASSERT_TRUE(form->GravaArquivo(Caso()));
   TRegistroCaso r(232);
   ASSERT_TRUE(r.Le(Caso()));
   EXPECT_EQ(r.GetDouble(88 + 16), 4.0);
   EXPECT_EQ(r.GetDouble(88 + 16 + 8), -1.0);
   // By default the sequence section is on and the matrix off, followed by two blanks.
   EXPECT_EQ(HexBytes(r.Bytes().substr(8, 4)), "01002020");

   VTMatriz* mat = form->PM_GetConversor().MatOrigem();
   // The converter's matrix is set directly; since the file's matrix section is off, reading must
   // leave this value and the empty edit alone.
   mat->PM_SetC2(0, 1, {8.0, 8.0});
   ASSERT_TRUE(form->LeArquivo(Caso()));
   EXPECT_TRUE(Texto("EditD01A").empty());
   EXPECT_EQ(mat->PM_GetC2(0, 1), C(8.0, 8.0));
   EXPECT_FALSE(Controle<QCheckBox>("CheckBoxMat")->isChecked());
}

TEST_F(Mod04Form, ReadingAppliesTheChoicesLikeClicks) {
   TRegistroCaso r(232);
   r.PutInt32(0, 4);
   r.PutInt32(4, 1);
   // Little-endian, this puts 0 at byte 8 and 1 at byte 9.
   r.PutInt32(8, 0x20200100);  // sequence off, matrix on
   for (size_t ofs : {12, 16, 20, 24})
      r.PutInt32(ofs, 0);
   r.PutInt32(28, 2);
   r.PutInt32(32, 1);
   for (size_t ofs = 40; ofs < 232; ofs += 8)
      r.PutDouble(ofs, 0.0);
   // Offsets 88+128 and 88+136 are the real and imaginary parts of mat[2][2], that is 3+4j.
   r.PutDouble(88 + 16 * 8, 3.0);
   r.PutDouble(88 + 16 * 8 + 8, 4.0);
   ASSERT_TRUE(r.Grava(Caso()));
   // The typed value must vanish, because the read clears the sequence section it switches off.
   Digita("EditD0A", "9");

   ASSERT_TRUE(form->LeArquivo(Caso()));
   EXPECT_TRUE(Texto("EditD0A").empty());
   EXPECT_EQ(Indice("RadioGroupCompD"), 2);
   EXPECT_EQ(Indice("RadioGroupCompR"), 1);
   EXPECT_EQ(Rotulo("LabelCompDY"), "alfa");
   EXPECT_EQ(Rotulo("LabelCompRY"), "1");
   EXPECT_FALSE(Edit("EditD0A")->isEnabled());
   EXPECT_TRUE(Edit("EditD22A")->isEnabled());
   EXPECT_EQ(Texto("EditD22A"), "    5.000000");
   // formaMatD at offset 20 is 0, so the edits show polar form: |3+4j| = 5 and atan2(4, 3) =
   // 53.13°.
   EXPECT_EQ(Texto("EditD22B"), "  53.13");
   EXPECT_EQ(Texto("EditD00A"), "    0.000000");
   EXPECT_EQ(form->PM_GetConversor().MatOrigem()->PM_GetC2(2, 2), C(3.0, 4.0));
}

TEST_F(Mod04Form, FilesThatAreNoRecordOfThisModuleChangeNothing) {
   TRegistroCaso valido(232);
   valido.PutInt32(0, 4);
   valido.PutInt32(4, 1);
   // Sequence on, matrix off; at 347 only compR, at offset 32, is 1.
   valido.PutInt32(8, 0x20200001);
   for (size_t ofs = 12; ofs < 36; ofs += 4)
      valido.PutInt32(ofs, ofs == 32 ? 1 : 0);
   for (size_t ofs = 40; ofs < 232; ofs += 8)
      valido.PutDouble(ofs, 0.0);
   TRegistroCaso modulo1 = valido;
   // A record of module 1, submodule 2 gets its own message, not the read error.
   modulo1.PutInt32(0, 1);
   modulo1.PutInt32(4, 2);
   TRegistroCaso naoNumero = valido;
   naoNumero.PutDouble(40, std::numeric_limits<double>::quiet_NaN());
   struct {
      const char* nome;
      std::string bytes;
      std::vector<std::string> avisos;
   } casos[] = {
       {"231 bytes", valido.Bytes().substr(0, 231), {kErroLeitura}},
       {"empty file", "", {kErroLeitura}},
       {"module 1", modulo1.Bytes(), {kOutroModulo}},
       {"not a number", naoNumero.Bytes(), {kErroLeitura}},
   };
   respostaDialogo = Caso();
   // Before each read the edit and the radio group get values that the refused file must leave in
   // place.
   for (const auto& c : casos) {
      GravaBytes(Caso(), c.bytes);
      Digita("EditD0A", "7");
      Escolhe("RadioGroupSeqDPolarRet", 1);
      avisos.clear();
      form->ActionLerArquivoExecute();
      EXPECT_EQ(avisos, c.avisos) << c.nome;
      EXPECT_EQ(Texto("EditD0A"), "7") << c.nome;
      EXPECT_EQ(Indice("RadioGroupSeqDPolarRet"), 1) << c.nome;
   }
   avisos.clear();
   // A file that does not exist gets the read error.
   respostaDialogo = base + "/none.dat";
   form->ActionLerArquivoExecute();
   EXPECT_EQ(avisos, std::vector<std::string>{kErroLeitura});
}

// A case whose origin would not show whole in the edits, as it stands or
// once converted between any two systems, is refused like a damaged file:
// the read message, and every edit and choice as it was. Sound cases, the
// widest among them, still load.
TEST_F(Mod04Form, ValuesWiderThanTheEditsAreRefusedWithTheScreenUnchanged) {
   TRegistroCaso valido(232);
   valido.PutInt32(0, 4);
   valido.PutInt32(4, 1);
   // All values are 1.0 before each case writes its own values over them.
   valido.PutInt32(8, 0x20200101);  // both sections on
   for (size_t ofs = 12; ofs < 36; ofs += 4)
      valido.PutInt32(ofs, ofs == 32 ? 1 : 0);
   for (size_t ofs = 40; ofs < 232; ofs += 8)
      valido.PutDouble(ofs, 1.0);
   // 4.9e-324 is the smallest positive subnormal double.
   const double denormal = 4.9e-324;
   const struct {
      const char* nome;
      std::vector<std::pair<size_t, double>> valores;  // offset, double
      bool aceito;
   } casos[] = {
       {"largest real part", {{40, DBL_MAX}}, false},
       {"1e308 in the matrix", {{88, 1e308}, {96, 1e308}}, false},
       {"-1e308 imaginary part", {{56, -1e308}}, false},
       {"seven integer digits", {{40, 1e7}}, false},
       // Each shows whole; their sum, a phase component, does not.
       {"converted to eight digits", {{40, 5e6}, {56, 5e6}, {72, 5e6}}, false},
       {"denormals", {{40, denormal}, {88, -denormal}}, true},
       {"kilovolts", {{40, 138000.0}, {56, 138000.0}, {72, -138000.0}}, true},
   };
   respostaDialogo = Caso();
   // These are the 24 origin edit names, 6 for the sequence and 18 for the matrix.
   const std::vector<std::string> edits = NomesEdits('D', true, true);
   for (const auto& c : casos) {
      TRegistroCaso r = valido;
      for (const auto& [offset, valor] : c.valores)
         r.PutDouble(offset, valor);
      GravaBytes(Caso(), r.Bytes());
      Digita("EditD0A", "7");
      Escolhe("RadioGroupSeqDPolarRet", 1);
      std::vector<std::string> antes;
      for (const std::string& e : edits)
         antes.push_back(Texto(e));
      avisos.clear();
      form->ActionLerArquivoExecute();
      if (c.aceito) {
         EXPECT_TRUE(avisos.empty()) << c.nome;
         continue;
      }
      EXPECT_EQ(avisos, std::vector<std::string>{kErroLeitura}) << c.nome;
      std::vector<std::string> depois;
      for (const std::string& e : edits)
         depois.push_back(Texto(e));
      // Every edit is compared, not only the one typed into, so a partial load would show.
      EXPECT_EQ(depois, antes) << c.nome;
      EXPECT_EQ(Indice("RadioGroupSeqDPolarRet"), 1) << c.nome;
      // compR stays 1 from the valid record; a refused file must not apply its choices either.
      EXPECT_EQ(Indice("RadioGroupCompR"), 1) << c.nome;
   }
}

TEST_F(Mod04Form, LongerFileReadsAsItsFirstRecord) {
   Digita("EditD2A", "6");
   Digita("EditD2B", "45");
   ASSERT_TRUE(form->GravaArquivo(Caso()));
   // 232 record bytes plus 68 extra bytes make 300.
   GravaBytes(Caso(), LeBytes(Caso()) + std::string(68, '\x7f'));
   ASSERT_EQ(fs::file_size(Caso()), 300u);
   Digita("EditD2A", "");
   Digita("EditD2B", "");
   EXPECT_TRUE(form->LeArquivo(Caso()));
   EXPECT_EQ(Texto("EditD2A"), "    6.000000");
   EXPECT_EQ(Texto("EditD2B"), "  45.00");
}

TEST_F(Mod04Form, RecordIndexesOutsideTheItemsLeaveNoItemChosen) {
   TRegistroCaso r(232);
   r.PutInt32(0, 4);
   r.PutInt32(4, 1);
   r.PutInt32(8, 0x20200101);
   // 1000000 lies outside every radio group's items; 458 makes compR negative as well.
   for (size_t ofs = 12; ofs < 36; ofs += 4)
      r.PutInt32(ofs, 1000000);
   r.PutInt32(32, -7);
   for (size_t ofs = 40; ofs < 232; ofs += 8)
      r.PutDouble(ofs, 1.0);
   ASSERT_TRUE(r.Grava(Caso()));
   ASSERT_TRUE(form->LeArquivo(Caso()));
   EXPECT_EQ(Indice("RadioGroupSeqDPolarRet"), -1);
   // Every form but polar shows rectangular parts.
   EXPECT_EQ(Texto("EditD0A"), "    1.000000");
   EXPECT_EQ(Texto("EditD0B"), "    1.000000");
   // The click runs with all six groups holding out-of-range indexes.
   Clica("ButtonConverter");  // must not fail whatever the groups hold
}

}  // namespace
}  // namespace mod04_teste
