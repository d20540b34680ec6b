# The fuzz targets: <name>_fuzzer.cpp, with seeds in corpus/<name>/.
set(KESTROVA_FUZZ_TARGETS field_reader number_conversion profit_text status_record)
