/*
 * Writes the generated parser's custom getopt code from its skeleton, with require_order set
 * exactly when the source has commands.
 */
#include "generator/gm.h"
#include "skels/custom_getopt_gen.h"

void CmdlineParserCreator::generate_custom_getopt(std::ostream &stream,
                                                  unsigned int indent) {
  custom_getopt_gen_gen_class custom_getopt_gen;
  custom_getopt_gen.require_order = source_template.has_commands;
  custom_getopt_gen.generate_custom_getopt_gen(stream, indent);
}
