add_dependencies(${target} ContentCompiler)
