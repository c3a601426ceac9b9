/*
 * Pairs five fuzz targets with their corpora, one pair per test, and leaves the replay to
 * ReplayFuzzCorpus. Name and target must match, as seeds of another format would hardly get past a
 * reader's first checks.
 */
#include "fuzz/FuzzTargets.h"

#include "support/FuzzCorpus.h"

#include <gtest/gtest.h>

TEST(FuzzCorpus, ZipDirectoryReaderTakesEverySeedAndItsDamage)
{
    ReplayFuzzCorpus("zip_directory", FuzzZipDirectory);
}

TEST(FuzzCorpus, CompressedBlockReaderTakesEverySeedAndItsDamage)
{
    ReplayFuzzCorpus("compressed_block", FuzzCompressedBlock);
}

TEST(FuzzCorpus, AppendedArchiveTakesEverySeedAndItsDamage)
{
    ReplayFuzzCorpus("appended_archive", FuzzAppendedArchive);
}

TEST(FuzzCorpus, LocalizationTableTakesEverySeedAndItsDamage)
{
    ReplayFuzzCorpus("localization_table", FuzzLocalizationTable);
}

TEST(FuzzCorpus, SettingsFileTakesEverySeedAndItsDamage)
{
    ReplayFuzzCorpus("settings_file", FuzzSettingsFile);
}
