// Loads a host class through a class loader of its own, as an app's classes are kept apart from
// the system class path; initialising the class loads the native library.
import java.io.File;
import java.net.URL;
import java.net.URLClassLoader;

public final class Loader {
    public static Class<?> load(String folder, String name) throws Exception {
        URL[] where = {new File(folder).toURI().toURL()};
        return Class.forName(name, true, new URLClassLoader(where, Loader.class.getClassLoader()));
    }
}
