#pragma once
// Small helpers for the store's tests: a store made from a text, its printed form, a scratch folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "xmlsettings/XmlSettings.h"

inline XmlSettings storeFrom(const std::string& text) {
  XmlSettings store;
  if (!text.empty()) {
    EXPECT_TRUE(store.loadFromBuffer(text)) << text;
  }
  return store;
}

inline std::string printed(XmlSettings& store) {
  std::string out = "not printed";
  store.copyXmlToString(out);
  return out;
}

inline std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

inline void writeFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// A fresh folder for one test, removed afterwards.
class ScratchFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "xmlsettings-XXXXXX").string();
    ASSERT_NE(mkdtemp(&pattern[0]), nullptr);
    folder = pattern;
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

  std::string path(const std::string& name) const { return folder + "/" + name; }

  std::string folder;
};
